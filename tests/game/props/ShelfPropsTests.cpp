/*
 * Tests a shelf whose items are replaced as they are taken: taking one leaves a copy in its place
 * and enters the original in the limiter's list, which destroys the oldest when it grows beyond
 * ten. One test goes through a real drag with the camera, the other calls CreateInstance directly
 * to reach the limit quickly. Items and their copies share a name and a parent, so tests tell them
 * apart by object and not by name.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Transform.hpp"
#include "game/GravityObject.hpp"
#include "game/props/ObjectInstanceCreator.hpp"
#include "game/props/ObjectInstanceLimiter.hpp"
#include "tests/game/props/PropsTestScene.hpp"

namespace GameTesting {
namespace {

using Engine::GameObject;
using Engine::Transform;
using Engine::Vector3;

// Floor 0 with its ground's top at y 1 and a fruit shelf (with its limiter) standing on it.
class ShelfPropsTest : public PropsTest {
 protected:
  void SetUp() override {
    PropsTest::SetUp();
    MakeGround("Ground", -20, 20, 1);
    shelf = GameObject::Create("Shelf", scene().floors[0]->transform());
    limiter = shelf->AddComponent<ObjectInstanceLimiter>();
  }
  // A fruit on the shelf, held in place until taken; the creator comes first, so it copies the item
  // before the gravity object lifts it.
  ObjectInstanceCreator* Fruit(const std::string& name, float x) {
    auto* creator = MakeStanding<ObjectInstanceCreator>(name, {x, 3, 0});
    creator->m_CanOrder = false;
    auto* gravity = creator->gameObject()->AddComponent<GravityObject>();
    // Without gravity the item hangs at y 3 until it is taken and released.
    gravity->m_UseGravity = false;
    gravity->m_CanOrder = false;
    // Keeps the world position. Being the parent also matters, because the creator finds its
    // limiter there.
    creator->transform()->SetParent(shelf->transform(), true);
    // A tilt that the copy must keep, while an item with m_ResetRotation loses it when taken.
    creator->transform()->set_localEulerAngles({0, 0, 30});
    return creator;
  }
  // Looks at direct children and returns a list of its own, so callers may destroy the objects
  // while going through it.
  std::vector<GameObject*> OnShelf(const std::string& name) const {
    std::vector<GameObject*> found;
    for (int32_t i = 0; i < shelf->transform()->childCount(); ++i)
      if (GameObject* child = shelf->transform()->GetChild(i)->gameObject(); child->name() == name)
        found.push_back(child);
    return found;
  }

  GameObject* shelf = nullptr;
  ObjectInstanceLimiter* limiter = nullptr;
};

// The apple is dragged from (-4, 3) to (2, 4) and let go, then falls to y 1.5, half a unit above
// the ground's top. The copy must keep the old place and the 30 degrees.
TEST_F(ShelfPropsTest, ATakenItemLeavesItsNamesakeOnTheShelfAndFallsWhenReleased) {
  ObjectInstanceCreator* apple = Fruit("Apple", -4);
  apple->m_ResetRotation = true;
  Step();
  // Read before the drag, as the copy is later compared with it.
  Vector3 place = apple->transform()->position();
  DragWorld({place, {2, 4, 0}}, 20, mainCamera());
  StepSeconds(1);

  EXPECT_TRUE(apple->m_Dublicated);
  EXPECT_EQ(limiter, apple->m_Parent.get()) << "found on the parent";
  ASSERT_EQ(1u, limiter->m_FruitList.size());
  EXPECT_EQ(apple->gameObject(), limiter->m_FruitList[0].get());
  EXPECT_NEAR(0, apple->transform()->localEulerAngles().z, 1e-3f);
  EXPECT_NEAR(1.5f, apple->transform()->position().y, 1e-3f) << "fell onto the ground";

  std::vector<GameObject*> left = OnShelf("Apple");
  ASSERT_EQ(2u, left.size()) << "the taken one and its copy, named alike";
  // The order of the children is left open; the copy is whichever is not the apple.
  GameObject* copy = left[0] == apple->gameObject() ? left[1] : left[0];
  EXPECT_EQ(place, copy->transform()->position());
  EXPECT_NEAR(30, copy->transform()->localEulerAngles().z, 1e-3f);
  EXPECT_FALSE(copy->GetComponent<GravityObject>()->m_IsDraggable);
  EXPECT_FALSE(copy->GetComponent<ObjectInstanceCreator>()->m_Dublicated) << "the next one to take";

  // m_Dublicated is already set on this apple, so a second take adds neither a copy nor a list
  // entry.
  apple->ActionDown({});
  apple->ActionUp({});
  EXPECT_EQ(2u, OnShelf("Apple").size()) << "taken again, it leaves no further copy";
  EXPECT_EQ(1u, limiter->m_FruitList.size());
}

// Eleven items are taken against a limit of ten. With nothing else destroyed, the eleventh pushes
// out item 0. If item 3 has gone before, ten are left and item 0 stays.
TEST_F(ShelfPropsTest, TheShelfDestroysTheOldestTakenItemsBeyondItsLimit) {
  struct Case {
    const char* what;
    int32_t destroyedElsewhere;  // index of a taken item destroyed by something else, or -1
    size_t kept;
    bool firstKept;
  };
  const Case cases[] = {
      {"the eleventh destroys the first", -1, 10, false},
      {"an item gone elsewhere makes room", 3, 10, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Both passes use the same limiter, so the second has to start from an empty list.
    limiter->m_FruitList.clear();
    std::vector<Engine::Handle<GameObject>> taken;
    for (int32_t i = 0; i < 11; ++i) {
      ObjectInstanceCreator* pear = Fruit("Pear", static_cast<float>(i));
      taken.emplace_back(pear->gameObject());
      // Item 3 is destroyed when i is 4, after it was taken and before the next one is. The second
      // condition keeps the index -1 out, which would otherwise match at i = 0.
      if (i == c.destroyedElsewhere + 1 && c.destroyedElsewhere >= 0) {
        Engine::Object::Destroy(taken[static_cast<size_t>(c.destroyedElsewhere)].get());
        Step();
      }
      pear->CreateInstance();
    }
    Step();
    EXPECT_EQ(c.kept, limiter->m_FruitList.size());
    EXPECT_EQ(c.firstKept, taken[0].get() != nullptr) << "the first taken";
    EXPECT_EQ(taken.back().get(), limiter->m_FruitList.back().get());
    // Clears away the copies too, since they carry the same name.
    for (GameObject* pear : OnShelf("Pear")) Engine::Object::Destroy(pear);
    Step();
  }
}

}  // namespace
}  // namespace GameTesting
