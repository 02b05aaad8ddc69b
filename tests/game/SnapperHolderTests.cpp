/*
 * Plays a cup into and out of a slot and checks the parent, links, flags and position that each
 * touch leaves behind. SetUp lays the ground, Slot and Cup make the pair, and DragTo moves the cup
 * by touch. Some tests run whole touches, while others press the cup and call OnOverlapEnter
 * directly to reach a single decision. In those, an Up entry on the cup keyed by the slot shows
 * that the slot would take it on release.
 */
#include "game/SnapperHolder.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Transform.hpp"
#include "engine/physics2d/BoxCollider2D.hpp"
#include "engine/physics2d/Rigidbody2D.hpp"
#include "game/GravityObject.hpp"
#include "game/Snapper.hpp"
#include "game/SnapperHolderDistance.hpp"
#include "tests/game/GameTestScene.hpp"

namespace GameTesting {
namespace {

using Engine::GameObject;
using Engine::Vector3;

// Floor 0 with its ground's top at y 1, a slot at (5, 3) whose trigger is 2 × 2, and a cup standing
// on the ground at x 0 that fits it.
class SnapperHolderTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    BuildGame();
    MakeGround("Ground", -20, 20, 1);
  }
  // T lets the distance test share this set-up. At the default position the trigger covers x 4 to
  // 6 and y 2 to 4, and the drop points in the tests are chosen against that.
  template <class T = SnapperHolder>
  T* Slot(Vector3 position = {5, 3, 0}) {
    T* slot = MakeObject<T>("Slot", position);
    // The type of slot depends on T, so the call needs the template keyword to parse.
    auto* trigger = slot->template GetComponent<Engine::BoxCollider2D>();
    trigger->set_isTrigger(true);
    trigger->set_size({2, 2});
    slot->m_SnapName = "Cup";
    slot->m_MyOffset = {0, 0.2f, 0};
    return slot;
  }
  Snapper* Cup(const std::string& name = "Cup", Vector3 position = {0, 1.5f, 0}) {
    auto* gravity = MakeStanding<GravityObject>(name, position);
    return gravity->gameObject()->AddComponent<Snapper>();
  }
  // The path starts from where the object is at the time of the call, so a second drag picks the
  // cup up wherever it has come to rest.
  void DragTo(GameObject* object, Vector3 to) { DragWorld({object->transform()->position(), to}, 20, mainCamera()); }
  // Where the cup comes to rest in the slot: its bottom at the offset (0, 0.2) above the slot, 0.1 in
  // front.
  static Vector3 Snapped(const SnapperHolder& slot) {
    // For the slot at (5, 3, 0) this gives (5, 3.7, -0.1). The 0.5 is half the cup's height, since
    // its position is its centre.
    Vector3 at = slot.transform()->position();
    return {at.x, at.y + 0.2f + 0.5f, at.z - 0.1f};
  }
  static void ExpectNear(Vector3 expected, Vector3 actual) {
    EXPECT_NEAR(expected.x, actual.x, 1e-4f);
    EXPECT_NEAR(expected.y, actual.y, 1e-4f);
    EXPECT_NEAR(expected.z, actual.z, 1e-4f);
  }
};

TEST_F(SnapperHolderTest, ACupReleasedOverTheSlotSnapsAndTheNextTouchHandsItBackOrSnapsItAgain) {
  SnapperHolder* slot = Slot();
  Snapper* cup = Cup();
  auto* gravity = cup->GetComponent<GravityObject>();
  Step();
  EXPECT_EQ(Engine::RigidbodyType2D::Kinematic, slot->GetComponent<Engine::Rigidbody2D>()->bodyType());
  EXPECT_FALSE(gravity->m_AutoDestructExtraEvent);
  // Inside the trigger but 0.9 below the resting height of 3.7, so the position check passes only
  // if the slot has moved the cup.
  DragTo(cup->gameObject(), {5, 2.8f, 0});
  StepSeconds(0.5f);
  EXPECT_EQ(slot->transform(), cup->transform()->parent());
  ExpectNear(Snapped(*slot), cup->transform()->position());
  EXPECT_TRUE(slot->m_HoldingObject);
  EXPECT_EQ(cup, slot->m_SnapObject.get());
  EXPECT_EQ(slot, cup->m_Parent.get());
  EXPECT_FALSE(gravity->m_UseGravity);
  EXPECT_FALSE(cup->m_CanOrder);

  TapWorld(cup->transform()->position(), mainCamera());
  StepSeconds(0.5f);
  EXPECT_EQ(slot->transform(), cup->transform()->parent()) << "released where it was taken: snapped back";
  EXPECT_TRUE(slot->m_HoldingObject);

  // Clear of the trigger and above the ground: this release has to undo the links and flags
  // checked after the snap, and the second that follows leaves time for the fall.
  DragTo(cup->gameObject(), {-5, 5, 0});
  StepSeconds(1);
  EXPECT_EQ(scene().floors[0]->transform(), cup->transform()->parent()) << "dragged out first: back to its floor";
  EXPECT_FALSE(slot->m_SnapObject);
  EXPECT_FALSE(cup->m_Parent);
  EXPECT_FALSE(slot->m_HoldingObject);
  EXPECT_TRUE(gravity->m_UseGravity && cup->m_CanOrder);
  EXPECT_NEAR(1.5f, cup->transform()->position().y, 1e-4f) << "fell to the ground";
  EXPECT_FALSE(cup->IsKeyExists(ActionType::Up, slot->gameObject()));
}

TEST_F(SnapperHolderTest, TagsDecideWhenTheSlotHasThemAndTheNameOtherwise) {
  struct Case {
    std::vector<std::string> tags;
    std::string tag;
    std::string name;
    bool waits;
  };
  // In order: a matching tag wins over a wrong name, a wrong tag loses despite the right name, the
  // name is enough without tags, and without tags a tag of Cup does not help a Glass.
  for (const Case& c : {Case{{"Cup", "Mug"}, "Mug", "Anything", true}, Case{{"Mug"}, "Untagged", "Cup", false},
                        Case{{}, "Untagged", "Cup", true}, Case{{}, "Cup", "Glass", false}}) {
    SCOPED_TRACE(c.name + " " + c.tag);
    SnapperHolder* slot = Slot();
    slot->m_SnapTags = c.tags;
    Snapper* cup = Cup(c.name);
    cup->gameObject()->set_tag(c.tag);
    Step();
    // Without the press the slot would pass over the cup whatever its tag or name.
    cup->SetPressed(true);
    slot->OnOverlapEnter(cup->GetComponent<Engine::Collider2D>());
    EXPECT_EQ(c.waits, cup->IsKeyExists(ActionType::Up, slot->gameObject()));
    // Removed at once, so the next case's pair, made at the same places, does not meet this one.
    Engine::Object::DestroyImmediate(slot->gameObject());
    Engine::Object::DestroyImmediate(cup->gameObject());
  }
}

TEST_F(SnapperHolderTest, AFullSlotAnUnpressedCupAndTheSlotsOwnCarrierAreNotTaken) {
  SnapperHolder* slot = Slot();
  Snapper* first = Cup("Cup", {4.6f, 2.6f, 0});
  Snapper* second = Cup("Cup", {5.4f, 2.6f, 0});
  Step();
  auto* firstCollider = first->GetComponent<Engine::Collider2D>();
  auto* secondCollider = second->GetComponent<Engine::Collider2D>();
  slot->OnOverlapEnter(firstCollider);
  EXPECT_FALSE(first->IsKeyExists(ActionType::Up, slot->gameObject())) << "not pressed: a fall does not snap";
  first->SetPressed(true);
  slot->OnOverlapEnter(firstCollider);
  // Calls the release directly, which runs the waiting Up entry and fills the slot without a frame
  // passing.
  first->GetComponent<GravityObject>()->ActionUp({});
  EXPECT_TRUE(slot->m_HoldingObject);
  second->SetPressed(true);
  slot->OnOverlapEnter(secondCollider);
  EXPECT_FALSE(second->IsKeyExists(ActionType::Up, slot->gameObject())) << "the slot is full";

  // Pressed and named Cup like the first one, so what sets the carrier apart is being the slot's
  // parent.
  GameObject* carrier = MakeObject<GravityObject>("Cup", {5, 3, 0})->gameObject();
  SnapperHolder* carried = Slot({5, 3, 0});
  carried->transform()->SetParent(carrier->transform());
  Snapper* own = carrier->AddComponent<Snapper>();
  Step();
  own->SetPressed(true);
  carried->OnOverlapEnter(carrier->GetComponent<Engine::Collider2D>());
  EXPECT_FALSE(own->IsKeyExists(ActionType::Up, carried->gameObject()));
}

TEST_F(SnapperHolderTest, ASlotThatStartsFilledHoldsItsCupSilently) {
  SnapperHolder* slot = nullptr;
  // The trigger ends at x 6, so the cup gets into the slot only through m_SnapObject, set before
  // the first frame.
  Snapper* cup = Cup("Cup", {8, 1.5f, 0});
  slot = Slot();
  slot->m_SnapObject = cup;
  StepSeconds(0.5f);
  EXPECT_EQ(slot->transform(), cup->transform()->parent());
  ExpectNear(Snapped(*slot), cup->transform()->position());
  EXPECT_EQ(1, cup->m_InTrigger());
  EXPECT_TRUE(cup->IsKeyExists(ActionType::Up, slot->gameObject()));
  EXPECT_TRUE(cup->IsKeyExists(ActionType::Down, slot->gameObject()));
  // The count does not go below zero: -3 reads back as 0.
  cup->set_m_InTrigger(-3);
  EXPECT_EQ(0, cup->m_InTrigger());
}

TEST_F(SnapperHolderTest, ADistanceSlotTakesOnlyCupsReleasedWithinItsReach) {
  auto* slot = Slot<SnapperHolderDistance>();
  slot->m_MinDistance = 0.5f;
  Snapper* cup = Cup();
  Step();
  // Within the trigger, which reaches x 6, but 0.7 to the side of the slot and so beyond the 0.5
  // limit. The later drop at (5.2, 2.8) is about 0.28 from the centre.
  DragTo(cup->gameObject(), {5.7f, 2.8f, 0});
  StepSeconds(1);
  EXPECT_FALSE(slot->m_HoldingObject) << "0.7 away, inside the trigger";
  EXPECT_EQ(scene().floors[0]->transform(), cup->transform()->parent());
  DragTo(cup->gameObject(), {5.2f, 2.8f, 0});
  StepSeconds(0.5f);
  EXPECT_EQ(slot->transform(), cup->transform()->parent());
}

}  // namespace
}  // namespace GameTesting
