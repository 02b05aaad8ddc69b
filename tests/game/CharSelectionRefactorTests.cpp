/*
 * Drives the character panel as a player would, with clicks on its button, finger touches and
 * simulated time. A typical drag opens the panel, presses a character through the panel's camera,
 * moves the finger over several frames and releases it; the character then stays in the row or
 * goes to a floor. Waits are chosen just short of and just past a limit, such as 9.9 and then 0.2
 * seconds around ten. The order of the row lives in m_CharactersInGUI and decides the places the
 * characters slide to.
 */
#include "game/CharSelectionRefactor.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "engine/cameras/Camera.hpp"
#include "engine/core/Transform.hpp"
#include "engine/preferences/Preferences.hpp"
#include "game/TweenAnchorPosition.hpp"
#include "game/UITip.hpp"
#include "tests/game/CharacterTestScene.hpp"

namespace GameTesting {
namespace {

using Engine::Vector2;
using Engine::Vector3;

class CharSelectionRefactorTest : public CharacterTest {
 protected:
  void SetUp() override {
    // The base makes the panel, so it must run before any character is put into the row.
    CharacterTest::SetUp();
    for (const char* name : {"P0", "P1", "P2"}) row.push_back(MakeCharacter(name, {}, true));
    MakeGround("Ground", -20, 20, 1, 0);
    Step();
  }
  Engine::Camera& panelCamera() { return *panel->m_Camera; }
  // A point on the character's body as the finger sees it in the panel.
  Vector2 OnBody(Character* c) { return Screen(panelCamera(), c->transform()->position() + Vector3(0, 0.6f, 0)); }
  // Moves finger 0 from `from` by `by` in equal steps over the frames.
  void MoveFinger(Vector2& at, Vector2 by, int32_t frames) {
    for (int32_t i = 0; i < frames; ++i) {
      // The caller's position is updated too, so a later move goes on from where this one ended;
      // {0, 300} over 10 frames is 30 pixels a frame.
      at = at + by / static_cast<float>(frames);
      Touch(0).Move(at);
      Step();
    }
  }
  std::vector<Character*> Row() {
    std::vector<Character*> characters;
    for (const auto& c : panel->m_CharactersInGUI) characters.push_back(c.get());
    return characters;
  }
  std::vector<Character*> row;
};

TEST_F(CharSelectionRefactorTest, TheButtonOpensThePanelWhichClosesAfterTenSecondsUntouched) {
  EXPECT_FALSE(panel->m_Opened);
  EXPECT_FALSE(panel->m_Parent->activeSelf());
  // Places are 1.5 apart from x = -5, so index 1 gives -5 + 1.5 = -3.5.
  EXPECT_EQ(row[1]->transform()->localPosition(), Vector3(-3.5f, -0.1f, 0)) << "the row in its places at start";
  ClickUi(scene().Dock("GUI/Selection/Dock/Button"));
  EXPECT_TRUE(panel->m_Opened);
  EXPECT_TRUE(panel->m_Parent->activeSelf());
  StepSeconds(0.4f);
  EXPECT_FLOAT_EQ(kOpenedHeight, panel->m_CameraTransform->localPosition().y);
  // The button and the Down dock rise by the same 372: 87.5 to 459.5 and 94 to 466.
  EXPECT_EQ(Vector3(94.5f, 459.5f, 0), panel->m_ButtonTween->to);
  EXPECT_EQ(Vector3(-80, 588, 0), panel->m_UpTween->to);
  EXPECT_EQ(Vector3(-80, 466, 0), panel->m_DownTween->to);
  // 0.4 + 9.4 = 9.8 seconds is still under the ten; the next 0.3 brings it to 10.1.
  StepSeconds(9.4f);
  EXPECT_TRUE(panel->m_Opened);
  StepSeconds(0.3f);
  EXPECT_FALSE(panel->m_Opened);
  EXPECT_EQ(Vector3(-80, 94, 0), panel->m_DownTween->to);
  StepSeconds(0.4f);
  EXPECT_FLOAT_EQ(kClosedHeight, panel->m_CameraTransform->localPosition().y);
  EXPECT_FALSE(panel->m_Parent->activeSelf()) << "the rig goes when the camera is down";
}

TEST_F(CharSelectionRefactorTest, APanelCharacterHeldKeepsThePanelOpenAndASidewaysDragNeverMovesIt) {
  OpenPanel();
  Vector2 finger = OnBody(row[1]);
  Touch(0).Begin(finger);
  Step();
  ASSERT_TRUE(row[1]->m_Pressed) << "the touch picks through the panel's camera";
  Vector3 picked = row[1]->transform()->position();
  for (int i = 0; i < 6; ++i) {
    // Right on even rounds and left on odd ones, so after six the finger is back at its start and
    // the upward drag below begins from there.
    MoveFinger(finger, {i % 2 ? -60.0f : 60.0f, 0}, 10);
    StepSeconds(2);
  }
  EXPECT_TRUE(panel->m_Opened) << "held for 12 s";
  EXPECT_EQ(picked, row[1]->transform()->position());
  EXPECT_TRUE(row[1]->m_InGUI);

  // 0.1 units up is not enough; a little more and it follows.
  float unit = 720 / (2 * kPanelCameraSize);
  // An orthographic view is twice its size high, so unit is the number of screen pixels in one
  // world unit. This move stops half a pixel short of 0.1 units, and the next 1.5 pixels end one
  // pixel past it.
  MoveFinger(finger, {0, 0.1f * unit - 0.5f}, 1);
  EXPECT_EQ(picked, row[1]->transform()->position());
  MoveFinger(finger, {0, 1.5f}, 1);
  EXPECT_GT(row[1]->transform()->position().y, picked.y + 0.1f);
  EXPECT_TRUE(row[1]->m_InGUI);
  Touch(0).End();
  StepSeconds(9.9f);
  EXPECT_TRUE(panel->m_Opened);
  StepSeconds(0.2f);
  EXPECT_FALSE(panel->m_Opened);
}

TEST_F(CharSelectionRefactorTest, ACharacterDraggedOutGoesToTheFloorAndDraggedInTakesThePlaceItsXGives) {
  OpenPanel();
  Character* moving = row[0];
  Vector2 finger = OnBody(moving);
  Touch(0).Begin(finger);
  Step();
  MoveFinger(finger, {0, 300}, 10);
  EXPECT_FALSE(moving->m_InGUI);
  EXPECT_EQ(scene().floors[0]->transform(), moving->transform()->parent());
  EXPECT_EQ((std::vector<Character*>{row[1], row[2]}), Row());
  EXPECT_TRUE(moving->m_UseGravity && moving->m_CanOrder && moving->m_CanOrderWhileDragging);
  // The others slide one place to the left at 4 units a second.
  Vector3 before = row[1]->transform()->localPosition();
  Step();
  // At 4 units a second the 1.5 units to the next place take 0.375 seconds, so one frame shows
  // just the first 4 * kDt.
  EXPECT_NEAR(before.x - 4 * kDt, row[1]->transform()->localPosition().x, 1e-4f);
  StepSeconds(0.3f);
  EXPECT_FLOAT_EQ(CharSelectionRefactor::kGameScale, moving->transform()->localScale().x);

  // Back in at the left end of the view: first in the row, at the panel's scale.
  MoveFinger(finger, {-700, -350}, 10);
  EXPECT_TRUE(moving->m_InGUI);
  EXPECT_EQ(panel->m_Parent->transform(), moving->transform()->parent());
  EXPECT_EQ((std::vector<Character*>{moving, row[1], row[2]}), Row());
  EXPECT_FALSE(moving->m_UseGravity || moving->m_CanOrder || moving->m_CanOrderWhileDragging);
  StepSeconds(0.3f);
  EXPECT_FLOAT_EQ(CharSelectionRefactor::kPanelScale, moving->transform()->localScale().y);
  Touch(0).End();
  StepSeconds(5);
  EXPECT_EQ(Vector3(-5, -0.1f, 0), moving->transform()->localPosition()) << "it settles into its place";
  EXPECT_EQ(Vector3(-2, -0.1f, 0), row[2]->transform()->localPosition());
}

TEST_F(CharSelectionRefactorTest, TheRowScrollsWithinItsLimitsAndGlidesOnAfterTheRelease) {
  float half = kPanelCameraSize * 1280.0f / 720.0f;
  // half is half the view's width in world units. The right limit is 1.5 per character plus 2,
  // less half a view. For three characters that is 6.5 - half, which lies left of the left limit,
  // half, and the result shows that the right limit wins.
  EXPECT_FLOAT_EQ(1.5f * 3 + 2 - half, panel->LimitPosition({0, 0, 0}).x) << "a row narrower than the view";
  row.push_back(MakeCharacter("P3", {}, true));
  for (int i = 4; i < 12; ++i) row.push_back(MakeCharacter("P" + std::to_string(i), {}, true));
  EXPECT_FLOAT_EQ(half, panel->LimitPosition({-30, 0, 0}).x);
  EXPECT_FLOAT_EQ(1.5f * 12 + 2 - half, panel->LimitPosition({30, 0, 0}).x);

  OpenPanel();
  Vector2 finger{900, 40};  // on the row's strip, between characters' heads
  Touch(0).Begin(finger);
  Step();
  float start = panelCamera().transform()->position().x;
  MoveFinger(finger, {-200, 0}, 5);
  EXPECT_GT(panelCamera().transform()->position().x, start) << "the view follows the finger";
  Touch(0).End();
  Step();
  EXPECT_FLOAT_EQ(1 / 1.15f, panel->m_DragPower);
  float released = panelCamera().transform()->position().x;
  Step();
  EXPECT_GT(panelCamera().transform()->position().x, released) << "and glides on";
}

TEST_F(CharSelectionRefactorTest, TheBottomOfTheScreenPicksThroughThePanelCameraOnlyWhileItIsOpen) {
  // A floor character standing where the panel's strip covers the screen.
  Character* floor = MakeCharacter("OnFloor", mainCamera().ScreenToWorldPoint({300, 20, 0}));
  Step();
  Vector2 onFloor = Screen(mainCamera(), floor->transform()->position() + Vector3(0, 1, 0));
  // The touch must fall in the bottom 30 percent, 216 of 720 pixels, where the open panel takes
  // it; otherwise the checks below would prove nothing.
  ASSERT_LT(onFloor.y, 0.3f * 720);
  Touch(0).Begin(onFloor);
  Step();
  EXPECT_TRUE(floor->m_Pressed) << "closed, the main camera picks everywhere";
  Touch(0).End();
  Step();

  OpenPanel();
  float cameraX = mainCamera().transform()->position().x;
  Touch(0).Begin(onFloor);
  Step();
  EXPECT_FALSE(floor->m_Pressed) << "open, the panel covers it";
  MoveFinger(onFloor, {-300, 0}, 10);
  EXPECT_EQ(cameraX, mainCamera().transform()->position().x) << "and the main camera does not pan";
  Touch(0).End();
  Step();
  // OpenPanel toggles the panel directly, so the key is still absent; the click on the button is
  // what writes it.
  EXPECT_FALSE(Engine::Preferences::HasKey(UITip::kClickedKey));
  ClickUi(scene().Dock("GUI/Selection/Dock/Button"));
  EXPECT_TRUE(Engine::Preferences::HasKey(UITip::kClickedKey)) << "the button's tip is marked as used";
  EXPECT_FALSE(panel->m_Opened);
}

TEST_F(CharSelectionRefactorTest, TheDragPowerIsTheSampleCountAsTheCamerasIs) {
  // No samples give 0. Two samples of zero give 1, a third gives 3, and thirteen give no more than
  // 10; the sizes 0.5 and 0.1 do not show in the result.
  EXPECT_EQ(0, panel->GetAvarageDragPower());
  panel->AddDragPower(0);
  panel->AddDragPower(0);
  EXPECT_EQ(1, panel->GetAvarageDragPower());
  panel->AddDragPower(0.5f);
  EXPECT_EQ(3, panel->GetAvarageDragPower());
  for (int i = 0; i < 10; ++i) panel->AddDragPower(0.1f);
  EXPECT_EQ(10, panel->GetAvarageDragPower());
}

TEST_F(CharSelectionRefactorTest, TheButtonSlidesOutAndBackInAndWithoutItsTweenTheLogSaysSo) {
  panel->EnableButton(false);
  EXPECT_EQ(Vector3(94.5f, 87.5f, 0), panel->m_ButtonTween->from);
  EXPECT_EQ(Vector3(-94.5f, 87.5f, 0), panel->m_ButtonTween->to);
  // The toggle raises the target from 87.5 to 459.5 but keeps its x.
  panel->TogglePanel();
  EXPECT_EQ(Vector3(-94.5f, 459.5f, 0), panel->m_ButtonTween->to) << "a slid-out button stays out";
  panel->EnableButton(true);
  EXPECT_EQ(Vector3(94.5f, 87.5f, 0), panel->m_ButtonTween->to);
  panel->m_ButtonTween = nullptr;
  // With no tween to play, the call logs and leaves the flag as EnableButton(true) set it.
  panel->EnableButton(false);
  EXPECT_TRUE(console().Contains(Engine::ConsoleLevel::Log, "button null"));
  EXPECT_TRUE(panel->m_ButtonEnabled);
}

TEST_F(CharSelectionRefactorTest, ARideOrLeavingTheFloorClosesThePanel) {
  OpenPanel();
  scene().camera->ElevatorSwitchFloor(1, 0);
  EXPECT_FALSE(panel->m_Opened);
  StepSeconds(3);
  OpenPanel();
  ExpectConsoleError("there is no fader");  // this scene has none; the panel closes first
  scene().app->BackRoutine();
  EXPECT_FALSE(panel->m_Opened);
}

}  // namespace
}  // namespace GameTesting
