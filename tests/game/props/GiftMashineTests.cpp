/*
 * Tests a machine that swallows a released object, packs it into a copy of its box template and
 * sends the box along a belt. The way in is a trigger that binds an Up event to the object, though
 * CreateGift can also be called directly, as the test of the offsets does. The finished boxes hang
 * under the machine next to the template until they are touched. The belt counts as running while
 * its track animation is enabled, and each new box restarts its time.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics2d/Collider2D.hpp"
#include "game/ArmsUpMount.hpp"
#include "game/GravityObject.hpp"
#include "game/MaterialOffsetAnimation.hpp"
#include "game/ObjectBottom.hpp"
#include "game/TweenLocalPosition.hpp"
#include "game/props/GiftBox.hpp"
#include "game/props/GiftMashine.hpp"
#include "tests/game/props/PropsTestScene.hpp"

namespace GameTesting {
namespace {

using Engine::GameObject;
using Engine::Transform;
using Engine::Vector3;

// A gift machine at (0, 3) with its intake 0.5 above it, a belt and a box template whose path runs
// from (0, 0) to (3, 0) in 1 s, with three path offsets.
class GiftMashineTest : public PropsTest {
 protected:
  void SetUp() override {
    PropsTest::SetUp();
    GameObject* object = GameObject::Create("Machine", scene().floors[0]->transform());
    // Inactive until the children and fields are set, so that the machine wakes with its intake,
    // track and template in place.
    object->SetActive(false);
    object->transform()->set_position({0, 3, 0});
    object->AddComponent<ObjectBottom>();
    GameObject::Create("MovePosition", object->transform())->transform()->set_localPosition({0, 0.5f, 0});
    // Disabled at first, since BeltRuns reads this flag and the belt must stand still until a box
    // comes.
    GameObject::Create("Track", object->transform())->AddComponent<MaterialOffsetAnimation>()->set_enabled(false);
    GameObject* gift = GameObject::Create("GiftBox", object->transform());
    // The template stays inactive; only its copies ride.
    gift->SetActive(false);
    gift->AddComponent<ObjectBottom>();
    auto* path = gift->AddComponent<TweenLocalPosition>();
    path->from = {0, 0, 0};
    path->to = {3, 0, 0};
    path->duration = 1;
    gift->AddComponent<GiftBox>()->m_CanOrder = false;
    gift->AddComponent<ArmsUpMount>()->m_CanOrder = false;
    machine = object->AddComponent<GiftMashine>();
    machine->m_CanOrder = false;
    machine->m_PFloor = 0;
    // The offsets differ only in y, while the path runs along x, so a box's final y tells which
    // offset it got.
    machine->m_Offsets = {{0, 0, 0}, {0, 0.5f, 0}, {0, 1, 0}};
    object->SetActive(true);
    Step();
  }
  GravityObject* Toy(const std::string& name) {
    auto* toy = MakeObject<GravityObject>(name, {3, 3, 0});
    toy->transform()->set_localScale({0.5f, 0.5f, 1});
    Step();
    return toy;
  }
  // Collects the boxes made so far in child order, which the offset test reads as order of
  // creation. The template is a child with a GiftBox too and is left out by comparing transforms.
  std::vector<GiftBox*> Boxes() const {
    std::vector<GiftBox*> boxes;
    for (int32_t i = 0; i < machine->transform()->childCount(); ++i) {
      Transform* child = machine->transform()->GetChild(i);
      if (child != machine->m_Gift->transform() && child->GetComponent<GiftBox>())
        boxes.push_back(child->GetComponent<GiftBox>());
    }
    return boxes;
  }
  bool BeltRuns() const { return machine->m_Track->enabled(); }

  GiftMashine* machine = nullptr;
};

TEST_F(GiftMashineTest, AReleasedObjectIsSwallowedAndRidesOutPackedInABox) {
  GravityObject* toy = Toy("Shoe");
  // The intake's place in the world: 3 + 0.5.
  toy->transform()->set_position({0, 3.5f, 0});
  machine->OnTriggerEnter2D(toy->GetComponent<Engine::Collider2D>());
  toy->ActionDown({});
  toy->ActionUp({});
  EXPECT_FALSE(toy->IsKeyExists(ActionType::Up, machine->gameObject())) << "the event runs once";
  StepSeconds(0.45f);
  EXPECT_EQ("GiftMashine1", OneShots().back());
  // 1.3 s after the release the box exists and has the toy inside.
  StepSeconds(0.85f);
  std::vector<GiftBox*> boxes = Boxes();
  ASSERT_EQ(1u, boxes.size());
  EXPECT_EQ(toy->gameObject(), boxes[0]->m_Object.get());
  EXPECT_EQ(boxes[0]->transform(), toy->transform()->parent());
  EXPECT_FALSE(toy->gameObject()->activeSelf()) << "kept, inactive, inside";
  // The box remembers the toy's own scale, for when the toy is unpacked.
  EXPECT_EQ(Vector3(0.5f, 0.5f, 1), boxes[0]->m_Scale);
  EXPECT_TRUE(BeltRuns());
  // Just over the 2.5 s for which the belt runs on after a box, and more than the 1 s the path
  // takes.
  StepSeconds(2.6f);
  EXPECT_FALSE(BeltRuns()) << "2.5 s after the box";
  EXPECT_NEAR(3, boxes[0]->transform()->localPosition().x, 1e-4f) << "it rode the belt";

  // The press alone moves the box to the floor, and the release below completes the tap that
  // bursts it.
  boxes[0]->ActionDown({});
  EXPECT_EQ(scene().floors[0]->transform(), boxes[0]->transform()->parent()) << "touched, it leaves the belt";
  boxes[0]->ActionUp({});
  StepSeconds(0.5f);
  EXPECT_TRUE(toy->gameObject()->activeSelf()) << "a tap bursts it";
}

TEST_F(GiftMashineTest, BoxNFollowsOffsetNModuloTheListAndTheBeltRunsTillAfterTheLast) {
  std::vector<GravityObject*> toys;
  for (int i = 0; i < 4; ++i) {
    toys.push_back(Toy("Toy" + std::to_string(i)));
    machine->CreateGift(toys.back(), Vector3::one);
    // Long enough for the 1 s path to end, yet shorter than the belt's 2.5 s.
    StepSeconds(1.5f);
    // After the second round 3 s have passed since the first box, so a belt that was not restarted
    // would have stopped.
    EXPECT_TRUE(BeltRuns()) << "restarted by each box";
  }
  std::vector<GiftBox*> boxes = Boxes();
  ASSERT_EQ(4u, boxes.size());
  for (int i = 0; i < 4; ++i) {
    // Box 3 wraps round: 3 % 3 = 0, so it shares the first offset with box 0.
    float shift = machine->m_Offsets[static_cast<size_t>(i % 3)].y;
    EXPECT_NEAR(shift, boxes[static_cast<size_t>(i)]->transform()->localPosition().y, 1e-4f) << i;
  }
  // With the 1.5 s already stepped this makes 2.6 s since the last box.
  StepSeconds(1.1f);
  EXPECT_FALSE(BeltRuns());
  EXPECT_EQ(4, machine->m_Counter);

  // With no offsets there is nothing to take the counter modulo of, so the machine has to handle
  // the empty list on its own.
  machine->m_Offsets.clear();
  machine->CreateGift(Toy("Plain"), Vector3::one);
  StepSeconds(1.1f);
  EXPECT_NEAR(0, Boxes().back()->transform()->localPosition().y, 1e-4f) << "no offsets shift nothing";
}

TEST_F(GiftMashineTest, AnObjectThatMayNotBeAGiftIsNotOffered) {
  GravityObject* toy = Toy("Keepsake");
  toy->m_CanMakeGift = false;
  machine->OnTriggerEnter2D(toy->GetComponent<Engine::Collider2D>());
  EXPECT_FALSE(toy->IsKeyExists(ActionType::Up, machine->gameObject()));
}

}  // namespace
}  // namespace GameTesting
