/*
 * Exercises an interactable object's extra events: pairs of a target object and an action with a
 * reach, kept in one map per action type. The tests call the action methods on a probe box
 * directly, with no touch input, and then read the shared Journal. Both the probe's own hooks and
 * the registered actions write there, so the order of its lines is part of what is checked. Events
 * may be added and removed between calls, and a test clears the Journal when it wants the next
 * call on its own.
 */
#include "game/InteractableObject.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Transform.hpp"
#include "engine/physics2d/BoxCollider2D.hpp"
#include "engine/physics3d/BoxCollider.hpp"
#include "tests/game/GameTestScene.hpp"

namespace GameTesting {
namespace {

using Engine::GameObject;
using Engine::Vector3;
using Lines = std::vector<std::string>;

class InteractableObjectTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    BuildGame();
    box = MakeObject<Probe>("Box", {0, 5, 0});
    // The box must have started and been ordered before a test begins, because its depth enters
    // the distances and the line of sight.
    Step();
  }
  // A target at the position whose action notes "<name>" in the Journal.
  GameObject* Target(const std::string& name, Vector3 position) {
    // The target has no collider; a test that needs the ray to meet something adds one itself.
    GameObject* target = GameObject::Create(name);
    target->transform()->set_position(position);
    return target;
  }
  ActionDelegate Note(const std::string& text) {
    // The text is captured by value, since the argument is usually a temporary that is gone by the
    // time the action runs.
    return [text] { Journal().push_back(text); };
  }
  Probe* box = nullptr;
};

TEST_F(InteractableObjectTest, AReleaseWithinHalfASecondClicksBeforeTheUpEvent) {
  // The Up event is registered before the Click event, yet the Journal shows the click first, so
  // the order comes from the release and not from registration. Both targets are 1 away, within
  // the reach of 2.
  box->AddEvent(ActionType::Up, Target("Slot", {1, 5, 0}), Note("UpEvent"), 2);
  box->AddEvent(ActionType::Click, Target("Bell", {1, 5, 0}), Note("ClickEvent"), 2);
  box->ActionDown({});
  EXPECT_TRUE(box->m_Pressed);
  // 0.4 s lies below the half second that still counts as a click; the second press lasts 0.6 s
  // and gets the Up event alone.
  StepSeconds(0.4f);
  box->ActionUp({});
  EXPECT_EQ((Lines{"Box.Down", "Box.Up", "Box.Click", "ClickEvent", "UpEvent"}), Journal());
  EXPECT_FALSE(box->m_Pressed);
  EXPECT_EQ(0, box->m_PressedTime);
  Journal().clear();
  box->ActionDown({});
  StepSeconds(0.6f);
  box->ActionUp({});
  EXPECT_EQ((Lines{"Box.Down", "Box.Up", "UpEvent"}), Journal()) << "no click after half a second";
}

TEST_F(InteractableObjectTest, AnUpTargetExactlyAtItsReachIsNoCandidate) {
  box->AddEvent(ActionType::Up, Target("Edge", {2, 5, 0}), Note("Edge"), 2);
  // No press comes first, so the pressed time is still 0 and the release also counts as a click.
  // Edge is exactly 2 away with a reach of 2, which is not enough.
  box->ActionUp({});
  // In x and y the target is 2 away, just under 2.0001. Its z of 30 would put it far out of reach
  // if depth counted.
  box->AddEvent(ActionType::Up, Target("Inside", {0, 7, 30}), Note("Inside"), 2.0001f);
  box->ActionUp({});
  EXPECT_EQ((Lines{"Box.Up", "Box.Click", "Box.Up", "Box.Click", "Inside"}), Journal()) << "x and y only";
}

TEST_F(InteractableObjectTest, ADownTargetRunsHoweverFarTheNearestIn3DWinningTheEarlierOnATie) {
  // Each of the four targets is far beyond its reach of 1, so a result at all shows that a press
  // ignores the reach. Deep would win at distance 0 if z were left out; Near and Twin tie at 50 to
  // either side.
  box->AddEvent(ActionType::Down, Target("Far", {100, 5, 0}), Note("Far"), 1);
  box->AddEvent(ActionType::Down, Target("Deep", {0, 5, 60}), Note("Deep"), 1);
  box->AddEvent(ActionType::Down, Target("Near", {50, 5, 0}), Note("Near"), 1);
  box->AddEvent(ActionType::Down, Target("Twin", {-50, 5, 0}), Note("Twin"), 1);
  box->ActionDown({});
  EXPECT_EQ((Lines{"Box.Down", "Near"}), Journal());
}

TEST_F(InteractableObjectTest, TheLineOfSightSkipsACandidateBehindAnotherCollider) {
  float z = box->transform()->position().z;  // the box stands ordered, at its depth
  // Slot and wall share the box's depth, so the ray runs straight up in y from 5 to 8 and the wall
  // at 6.5 stands in its way.
  GameObject* slot = Target("Slot", {0, 8, z});
  slot->AddComponent<Engine::BoxCollider>();
  box->AddEvent(ActionType::Up, slot, Note("Slot"), 5);
  box->ActionUp({});
  EXPECT_EQ((Lines{"Box.Up", "Box.Click", "Slot"}), Journal()) << "the ray meets the target itself";
  Target("Wall", {0, 6.5f, z})->AddComponent<Engine::BoxCollider>();
  Journal().clear();
  box->ActionUp({});
  EXPECT_EQ((Lines{"Box.Up", "Box.Click"}), Journal()) << "the only candidate, but hidden";
  // The first stay finds no Hold event and writes just the probe's line; the second runs the
  // action although the wall still hides the slot.
  box->ActionStay({});
  box->AddEvent(ActionType::Hold, slot, Note("Hold"), 5);
  box->ActionStay({});
  EXPECT_EQ((Lines{"Box.Up", "Box.Click", "Box.Stay", "Box.Stay", "Hold"}), Journal()) << "no ray test on hold";
}

TEST_F(InteractableObjectTest, TheFirstRegistrationOfATargetStaysUntilItIsRemoved) {
  GameObject* hand = Target("Hand", {0, 5, 0});
  box->AddEvent(ActionType::Click, hand, Note("First"), 1);
  // A second registration of the same target is dropped whole: neither the action nor the reach of
  // 50 replaces the first. The key has to be removed before a new action can take its place.
  box->AddEvent(ActionType::Click, hand, Note("Second"), 50);
  ASSERT_EQ(1u, box->m_ExtraClickEvent.size());
  EXPECT_EQ(1, box->m_ExtraClickEvent.front().second.m_Distance);
  box->ActionClick({});
  box->RemoveEvent(ActionType::Click, hand);
  EXPECT_FALSE(box->IsKeyExists(ActionType::Click, hand));
  box->AddEvent(ActionType::Click, hand, Note("Second"), 50);
  box->ActionClick({});
  EXPECT_EQ((Lines{"Box.Click", "First", "Box.Click", "Second"}), Journal());
}

TEST_F(InteractableObjectTest, RemovingAllEventsEmptiesEveryMapOrOne) {
  GameObject* hand = Target("Hand", {0, 5, 0});
  for (ActionType type : {ActionType::Down, ActionType::Up, ActionType::Click, ActionType::Hold})
    box->AddEvent(type, hand, Note("x"), 1);
  box->RemoveAllEvents(ActionType::Up);
  EXPECT_TRUE(box->m_ExtraUpEvent.empty());
  EXPECT_TRUE(box->IsKeyExists(ActionType::Hold, hand));
  box->RemoveAllEvents();
  for (ActionType type : {ActionType::Down, ActionType::Up, ActionType::Click, ActionType::Hold})
    EXPECT_FALSE(box->IsKeyExists(type, hand));
}

TEST_F(InteractableObjectTest, TheEventsOfAnObjectLiveInItsFirstComponent) {
  auto* second = box->gameObject()->AddComponent<Probe>();
  GameObject* hand = Target("Hand", {0, 5, 0});
  // Adding and looking up go to the first component's map, while ActionUp reads the map of the
  // component it is called on. The release must therefore reach the first one for the action to
  // run.
  second->AddEvent(ActionType::Up, hand, Note("UpEvent"), 1);
  EXPECT_EQ(1u, box->m_ExtraUpEvent.size());
  EXPECT_TRUE(second->m_ExtraUpEvent.empty());
  EXPECT_TRUE(second->IsKeyExists(ActionType::Up, hand));
  second->ActionUp({});
  EXPECT_EQ((Lines{"Box.Up", "Box.Click"}), Journal()) << "the second component's own map is empty";
  box->ActionUp({});
  EXPECT_EQ("UpEvent", Journal().back());
  second->SetPressed(true);
  EXPECT_TRUE(box->m_Pressed);
}

TEST_F(InteractableObjectTest, ATargetThatIsDestroyedDropsOutOfTheMap) {
  GameObject* gone = Target("Gone", {0, 5, 0});
  box->AddEvent(ActionType::Down, gone, Note("Gone"), 1);
  box->AddEvent(ActionType::Down, Target("Kept", {0, 5, 1}), Note("Kept"), 1);
  // The destruction takes effect with the step. The box's depth is below 0, so Gone at z 0 would
  // be nearer than Kept at z 1 and would win if it were still a candidate.
  Engine::Object::Destroy(gone);
  Step();
  box->ActionDown({});
  EXPECT_EQ((Lines{"Box.Down", "Kept"}), Journal());
  EXPECT_EQ(1u, box->m_ExtraDownEvent.size());
}

TEST_F(InteractableObjectTest, AnActionMayRemoveItselfWhileItRuns) {
  GameObject* hand = Target("Hand", {0, 5, 0});
  box->AddEvent(
      ActionType::Down, hand,
      [this, hand] {
        // This erases the entry that holds the running action. The line after it must still
        // execute, so the caller may not depend on the entry once the action has begun.
        box->RemoveAllEvents();
        Journal().push_back("ran");
      },
      1);
  box->ActionDown({});
  EXPECT_EQ((Lines{"Box.Down", "ran"}), Journal());
  EXPECT_TRUE(box->m_ExtraDownEvent.empty());
}

TEST_F(InteractableObjectTest, InteractionOffSilencesTheActionsAndTheColliders) {
  auto* second = box->gameObject()->AddComponent<Probe>();
  box->AddEvent(ActionType::Down, Target("Hand", {0, 5, 0}), Note("Hand"), 1);
  // Called on the second component, the switch reaches the first one and the collider of the
  // object as well.
  second->EnableInteraction(false);
  EXPECT_FALSE(box->m_CanInteract);
  EXPECT_FALSE(box->GetComponent<Engine::BoxCollider2D>()->enabled());
  // The probe's own hooks still write their lines, but there is no press, no click and no target
  // action.
  box->ActionDown({});
  box->ActionUp({});
  EXPECT_EQ((Lines{"Box.Down", "Box.Up"}), Journal());
  EXPECT_FALSE(box->m_Pressed);
  box->EnableInteraction(true);
  EXPECT_TRUE(second->m_CanInteract);
  EXPECT_TRUE(box->GetComponent<Engine::BoxCollider2D>()->enabled());
}

}  // namespace
}  // namespace GameTesting
