/*
 * Tests a bag that takes in toys released over it, changes its look while it holds something and
 * counts what is inside. A toy entering the bag's trigger gets an Up event bound to the bag, and
 * releasing the toy then runs it. Taking hold of a toy inside removes it again. The tests call the
 * trigger and the touch actions directly, so the order of enter, press and release is up to them,
 * and time is stepped only to let a toy settle.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics2d/Collider2D.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/GravityObject.hpp"
#include "game/props/GiftBag.hpp"
#include "game/props/InBagPosition.hpp"
#include "tests/game/props/PropsTestScene.hpp"

namespace GameTesting {
namespace {

using Engine::GameObject;
using Engine::Sprite;
using Engine::Transform;
using Engine::Vector3;

// A gift bag at (0, 3) with its mouth 0.3 above it, an empty and a full look for itself and its
// "Background".
class GiftBagTest : public PropsTest {
 protected:
  void SetUp() override {
    PropsTest::SetUp();
    // Four distinct sprites that are told apart by pointer: 0 and 1 are the empty look of the bag
    // and its background, 2 and 3 the full look.
    for (int i = 0; i < 4; ++i)
      sprites.push_back(Sprite::Create(nullptr, Engine::Rect(0, static_cast<float>(i), 4, 1), {0.5f, 0.5f}));
    bag = MakeObject<GiftBag>("Bag", {0, 3, 0});
    bag->gameObject()->AddComponent<Engine::SpriteRenderer>()->set_sprite(sprites[0]);
    GameObject* background = GameObject::Create("Background", bag->transform());
    background->AddComponent<Engine::SpriteRenderer>()->set_sprite(sprites[1]);
    GameObject::Create("MovePosition", bag->transform())->transform()->set_localPosition({0, 0.3f, 0});
    bag->m_FullSprite = sprites[2];
    bag->m_FullSpriteBackground = sprites[3];
    Step();
  }
  // Gives a toy beside the bag. With inBag false it lacks the component that says where it rests
  // inside, and the bag then refuses it.
  GravityObject* Toy(const std::string& name, bool inBag = true) {
    auto* toy = MakeObject<GravityObject>(name, {3, 3, 0});
    if (inBag) toy->gameObject()->AddComponent<InBagPosition>()->m_Position = {0.1f, 0.2f, 0};
    Step();
    return toy;
  }
  // Releases the toy over the bag and lets it settle inside.
  void PutIn(GravityObject* toy) {
    toy->transform()->set_position(bag->transform()->position());
    // Must come before the release: entering is what binds the bag to the toy's Up event, so an
    // earlier ActionUp would find nothing to run.
    bag->OnTriggerEnter2D(toy->GetComponent<Engine::Collider2D>());
    toy->ActionDown({});
    toy->ActionUp({});
    StepSeconds(0.9f);
  }
  Sprite* Look() const { return bag->GetComponent<Engine::SpriteRenderer>()->sprite(); }
  Sprite* BackgroundLook() const {
    return bag->transform()->Find("Background")->GetComponent<Engine::SpriteRenderer>()->sprite();
  }
  // Picks the two named clips out of the sounds played, keeping order and repeats. Comparing the
  // result thus checks how often each was heard as well as which came first.
  std::vector<std::string> Heard(const std::string& a, const std::string& b) {
    std::vector<std::string> heard;
    for (const std::string& clip : OneShots())
      if (clip == a || clip == b) heard.push_back(clip);
    return heard;
  }

  std::vector<Sprite*> sprites;
  GiftBag* bag = nullptr;
};

TEST_F(GiftBagTest, TheFirstObjectInSoundsAndTheLastOutEmptiesTheBag) {
  GravityObject* first = Toy("First");
  GravityObject* second = Toy("Second");
  PutIn(first);
  EXPECT_EQ(bag->transform(), first->transform()->parent());
  // The toy ends at the place its own InBagPosition names, measured from the bag.
  EXPECT_NEAR(0.1f, first->transform()->localPosition().x, 1e-4f);
  EXPECT_NEAR(0.2f, first->transform()->localPosition().y, 1e-4f);
  EXPECT_TRUE(first->m_CanInteract) << "touchable again once inside";
  EXPECT_EQ(sprites[2], Look());
  EXPECT_EQ(sprites[3], BackgroundLook());
  PutIn(second);
  EXPECT_EQ(2, bag->m_Counter);
  // Two toys went in but the sound is there once, so it belongs to the bag turning from empty to
  // full.
  EXPECT_EQ((std::vector<std::string>{"ClothesPick"}), Heard("ClothesPick", "DropClothes")) << "the first only";

  // Pressing alone takes the toy out; the checks follow with no release and no time stepped.
  first->ActionDown({});
  EXPECT_NE(bag->transform(), first->transform()->parent());
  EXPECT_EQ(sprites[2], Look()) << "one is still inside";
  second->ActionDown({});
  // The count goes from 2 to 1 to 0, and the empty look returns with the last step.
  EXPECT_EQ(0, bag->m_Counter);
  EXPECT_EQ(sprites[0], Look());
  EXPECT_EQ(sprites[1], BackgroundLook());
  EXPECT_EQ((std::vector<std::string>{"ClothesPick", "DropClothes"}), Heard("ClothesPick", "DropClothes"));
}

TEST_F(GiftBagTest, TakesNothingWhileHeldNorWhatMayNotBeAGiftNorWhatHasNoPlaceInside) {
  struct Case {
    std::string name;
    bool inBag, canMakeGift, bagHeld;
  };
  // Each row breaks just one condition and meets the other two, so a refusal can be traced to that
  // condition.
  for (const Case& c : std::vector<Case>{
           {"NoPlace", false, true, false}, {"NoGift", true, false, false}, {"BagHeld", true, true, true}}) {
    SCOPED_TRACE(c.name);
    GravityObject* toy = Toy(c.name, c.inBag);
    toy->m_CanMakeGift = c.canMakeGift;
    bag->m_IsDraggable = c.bagHeld;
    // Checked before the trigger as well, so that the second check speaks for the trigger alone.
    EXPECT_FALSE(toy->IsKeyExists(ActionType::Up, bag->gameObject()));
    bag->OnTriggerEnter2D(toy->GetComponent<Engine::Collider2D>());
    EXPECT_FALSE(toy->IsKeyExists(ActionType::Up, bag->gameObject()));
    bag->m_IsDraggable = false;
  }
  EXPECT_EQ(0, bag->m_Counter);
}

}  // namespace
}  // namespace GameTesting
