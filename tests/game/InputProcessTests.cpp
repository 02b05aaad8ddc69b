/*
 * Drives touches through the input reader and checks which objects hear of them. Each finger id
 * has a slot: the down fills it with the object hit and its components, later frames send them
 * stay, and the release sends up and empties it. Two probes write the calls they get into the
 * shared journal, so its lines show the order of handling. Touches are read when a frame is
 * stepped, so a Step comes between changes.
 */
#include "game/InputProcess.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Transform.hpp"
#include "engine/physics2d/BoxCollider2D.hpp"
#include "tests/game/GameTestScene.hpp"

namespace GameTesting {
namespace {

using Engine::Vector2;
using Engine::Vector3;
using Lines = std::vector<std::string>;

class InputProcessTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    BuildGame();
    a = MakeObject<Probe>("A", {-5, 5, 0});
    b = MakeObject<Probe>("B", {5, 5, 0});
    Step();
  }
  Vector2 On(const InteractableObject* object) {
    return Vector2(mainCamera().WorldToScreenPoint(object->transform()->position()));
  }
  InputProcess& inputs() { return *scene().inputs; }
  Probe* a = nullptr;
  Probe* b = nullptr;
};

TEST_F(InputProcessTest, TwoFingersOnTwoObjectsGetOnlyTheirOwnStayAndUp) {
  Touch(0).Begin(On(a));
  Touch(1).Begin(On(b));
  Step();
  // The second finger does not move in this frame, yet B still gets a stay: holding is enough.
  Touch(0).Move(On(a) + Vector2(4, 0));
  Step();
  Touch(0).End();
  Touch(1).Move(On(b) + Vector2(0, 4));
  Step();
  Touch(1).End();
  Step();
  EXPECT_EQ((Lines{"A.Down", "B.Down", "A.Stay", "B.Stay", "A.Up", "A.Click", "B.Stay", "B.Up", "B.Click"}), Journal());
  EXPECT_FALSE(inputs().m_Components[0]);
  EXPECT_FALSE(inputs().m_CurrentObject[1]);
}

TEST_F(InputProcessTest, WhileTheFingerIsOverTheUiItsTouchesAreNotRead) {
  Vector2 home = ScreenOf(scene().Dock("GUI/Dock/Home"));
  Touch(0).Begin(On(a));
  Step();
  Touch(0).Move(home);
  StepFrames(3);
  EXPECT_EQ((Lines{"A.Down"}), Journal()) << "no stay while over the button";
  EXPECT_TRUE(inputs().down[0] && !inputs().hold[0]) << "the flags keep the last frame read, the down";
  EXPECT_EQ(Vector3(On(a).x, On(a).y, 0), inputs().m_MousePos[0]);
  // The slot kept A while the finger was over the button, so the stay resumes without a new down.
  Touch(0).Move(On(a));
  Step();
  EXPECT_EQ((Lines{"A.Down", "A.Stay"}), Journal());
}

TEST_F(InputProcessTest, AFingerThatLiftsOverTheUiLeavesNoFlagsBehind) {
  Vector2 home = ScreenOf(scene().Dock("GUI/Dock/Home"));
  Touch(0).Begin({640, 600});
  Step();
  Touch(0).Move(home);
  Step();
  // This release falls in a frame where the finger is over the button. A hold flag left from the
  // first frame would keep the pan going, so the camera's x is compared over 20 frames below.
  Touch(0).End();
  Step();
  Step();
  EXPECT_FALSE(inputs().down[0] || inputs().hold[0] || inputs().up[0]);
  float x = mainCamera().transform()->position().x;
  StepFrames(20);
  EXPECT_EQ(x, mainCamera().transform()->position().x) << "no pan goes on without a finger";
}

TEST_F(InputProcessTest, ATouchThatBeginsOverTheUiPicksNothingBelowIt) {
  Vector2 home = ScreenOf(scene().Dock("GUI/Dock/Home"));
  // The probe lies at the world point under the button's own pixel, so an empty journal means the
  // touch was stopped and not that it missed.
  auto* below = MakeObject<Probe>("Below", mainCamera().ScreenToWorldPoint({home.x, home.y, 10}));
  Step();
  Tap(home);
  EXPECT_TRUE(Journal().empty());
  EXPECT_FALSE(inputs().m_CurrentObject[0]);
  (void)below;
}

TEST_F(InputProcessTest, ACancelEndsTheHoldLikeAReleaseWithoutItsUpFlag) {
  Touch(0).Begin(On(a));
  Step();
  Touch(0).Cancel();
  Step();
  EXPECT_EQ((Lines{"A.Down", "A.Up", "A.Click"}), Journal());
  EXPECT_FALSE(inputs().up[0]);
  EXPECT_FALSE(inputs().hold[0]);
  EXPECT_FALSE(inputs().m_Components[0]);
}

TEST_F(InputProcessTest, AComponentDisabledAtTheDownMissesItButGetsStayAndUpOnceEnabled) {
  // A click depends on the time since the component's last down. The disabled probe records none,
  // so without this wait the up could come early enough to count as a click.
  StepSeconds(1);  // long after the last down (none): no click
  a->set_enabled(false);
  Touch(0).Begin(On(a));
  Step();
  EXPECT_TRUE(Journal().empty());
  a->set_enabled(true);
  Touch(0).Hold();
  Step();
  Touch(0).End();
  Step();
  EXPECT_EQ((Lines{"A.Stay", "A.Up"}), Journal()) << "no click: the down never ran";
}

TEST_F(InputProcessTest, ASlotKeepsItsArrayOnATouchOfNothingAndEmptiesItOnAnObjectWithoutComponents) {
  // An empty array differs from none at all: a slot starts with the former, and the release of a
  // held object leaves the latter.
  EXPECT_TRUE(inputs().m_Components[0] && inputs().m_Components[0]->empty()) << "25 empty arrays at start";
  Tap({640, 700});
  EXPECT_TRUE(inputs().m_Components[0] && inputs().m_Components[0]->empty());
  Engine::GameObject* plain = Engine::GameObject::Create("Plain", scene().floors[0]->transform());
  plain->transform()->set_position({0, 5, 0});
  plain->AddComponent<Engine::BoxCollider2D>();
  Touch(0).Begin(Vector2(mainCamera().WorldToScreenPoint({0, 5, 0})));
  Step();
  EXPECT_TRUE(inputs().m_Components[0] && inputs().m_Components[0]->empty());
  EXPECT_FALSE(inputs().m_CurrentObject[0]);
  EXPECT_EQ(plain, inputs().m_Hit.collider()->gameObject());
}

TEST_F(InputProcessTest, AFingerIdOutsideTheSlotsIsIgnored) {
  // With 25 slots the valid ids are 0 to 24, and these two lie just outside either end.
  Touch(25).Begin(On(a));
  Touch(-1).Begin(On(b));
  Step();
  Touch(25).End();
  Touch(-1).End();
  Step();
  EXPECT_TRUE(Journal().empty());
}

TEST_F(InputProcessTest, ForcingAllFingersUpEndsEachHoldOnce) {
  Touch(0).Begin(On(a));
  Touch(3).Begin(On(b));
  Step();
  Journal().clear();
  inputs().ForceUpAll();
  EXPECT_EQ((Lines{"A.Up", "A.Click", "B.Up", "B.Click"}), Journal());
  for (const auto& held : inputs().m_CurrentObject) EXPECT_FALSE(held);
  EXPECT_FALSE(inputs().hold[0] || inputs().hold[3]);
  Touch(0).End();
  Touch(3).End();
  Step();
  EXPECT_EQ(4u, Journal().size()) << "the real release finds nothing held";
}

TEST_F(InputProcessTest, AHeldObjectThatIsDestroyedLeavesItsSlotWhenTheFingerLifts) {
  Touch(0).Begin(On(a));
  Step();
  Engine::Object::Destroy(a->gameObject());
  Touch(0).Move({5, 300});  // at the left edge, where a held slot scrolls the camera
  Step();
  // Destroying the object does not clear the slot; the lift does.
  EXPECT_TRUE(inputs().m_Components[0] && !inputs().m_Components[0]->empty());
  Touch(0).End();
  Step();
  EXPECT_FALSE(inputs().m_Components[0]);
  float x = mainCamera().transform()->position().x;
  StepFrames(10);
  EXPECT_EQ(x, mainCamera().transform()->position().x) << "no edge scrolling once the finger is gone";
}

TEST_F(InputProcessTest, ObjectsAreHandedToTheNewestTouch) {
  // Finger 2 touches nothing and comes first, so B's finger 4 has place 1 in the list. A is not
  // held and gets 0, the same number as a first place.
  Touch(2).Begin({640, 700});
  Touch(4).Begin(On(b));
  Step();
  Touch(2).Hold();
  Touch(4).Hold();
  Step();
  EXPECT_EQ(1, inputs().GetDraggID(b->gameObject())) << "its place in the touch list";
  EXPECT_EQ(0, inputs().GetDraggID(a->gameObject()));
  Journal().clear();
  // A takes over slot 4 from B, and B gets no up for it.
  inputs().ForceObjectDown(a->gameObject());
  EXPECT_EQ((Lines{"B.Stay", "A.Down"}), Journal()) << "the frame's touches are read again first";
  EXPECT_EQ(a->gameObject(), inputs().m_CurrentObject[4].get());
}

TEST_F(InputProcessTest, TheGuiAreaIsTheBottom30PercentOfTheScreen) {
  Touch(0).Begin({100, 215});
  Step();
  EXPECT_TRUE(inputs().IsInGUIArea());
  Touch(1).Begin({100, 217});
  Step();
  EXPECT_FALSE(inputs().IsInGUIArea()) << "the newest touch decides";
  // With a point given, that point is judged and not the newest touch, which is still outside the
  // area.
  EXPECT_TRUE(inputs().IsInGUIArea(mainCamera().ScreenToWorldPoint({0, 200, 10}), false));
  EXPECT_FALSE(inputs().IsInGUIArea(mainCamera().ScreenToWorldPoint({0, 300, 10}), false));
}

TEST_F(InputProcessTest, DisabledInputReadsNothing) {
  inputs().EnableInputs(false);
  Tap(On(a));
  EXPECT_TRUE(Journal().empty());
}

}  // namespace
}  // namespace GameTesting
