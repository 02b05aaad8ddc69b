/*
 * Queues touch, mouse, key and gyro events through the fixture's helpers, steps the World and
 * reads the result back from Input and Screen. Queued events show up in the frame of the next
 * Step, so the tests put their checks after it. Tap, PressBack and the drag helpers run frames
 * themselves, and tests that must see those frames first add an EarlyUpdate hook to record them.
 */
#include <gtest/gtest.h>

#include "engine/cameras/Camera.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/input/Input.hpp"
#include "engine/input/InputSystem.hpp"
#include "engine/input/Screen.hpp"
#include "engine/testing/WorldTest.hpp"

namespace Engine {
namespace {

class InputTests : public Testing::WorldTest {};

TEST_F(InputTests, TouchBeganAndEndedInOneFrameIsBeganThenEndedThenGone) {
  // Both events are queued for one frame, but the end is held back to the next one, so a reader
  // that polls once per frame sees the press and the release. Mouse button 0 follows the touch.
  Touch(0).Begin({10, 20}).End();
  Step();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2::zero);
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  Step();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  Step();
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_FALSE(Input::GetMouseButton(0));
}

TEST_F(InputTests, MovedStationaryDeltaAndAxes) {
  // A move in the frame of the begin is folded into it: the position is already (120, 100), but
  // the phase stays Began and the delta zero. The next delta is measured from there, (170 - 120,
  // 80 - 100) = (50, -20), and the axes give a tenth of it.
  Touch(3).Begin({100, 100}).Move({120, 100});
  Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2::zero);
  EXPECT_EQ(Input::GetTouch(0).position, Vector2(120, 100));
  Touch(3).Move({170, 80});
  Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(50, -20));
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 5.0f);
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), -2.0f);
  EXPECT_EQ(Input::mousePosition(), Vector3(170, 80, 0));
  Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 0.0f);
  EXPECT_TRUE(Input::GetMouseButton(0));
  Touch(3).End();
  StepFrames(2);
  // The pointer keeps its last value.
  EXPECT_EQ(Input::mousePosition(), Vector3(170, 80, 0));
}

// Finger 5 begins first and stays ahead of finger 2, so the order does not follow the ids. A
// canceled touch is listed for one more frame; when it is gone, the next finger becomes primary
// and the mouse position jumps to it.
TEST_F(InputTests, TouchListIsInBeginOrderAndThePrimaryLeads) {
  Touch(5).Begin({1, 1});
  Step();
  Touch(2).Begin({2, 2});
  Step();
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::touches()[0].fingerId, 5);
  EXPECT_EQ(Input::touches()[1].fingerId, 2);
  EXPECT_EQ(Input::mousePosition(), Vector3(1, 1, 0));
  Touch(5).Cancel();
  Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
  Step();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::mousePosition(), Vector3(2, 2, 0));
}

TEST_F(InputTests, WithoutMultiTouchASecondFingerIsIgnored) {
  Input::set_multiTouchEnabled(false);
  Touch(0).Begin({1, 1});
  Touch(1).Begin({2, 2});
  Step();
  EXPECT_EQ(Input::touchCount(), 1);
}

TEST_F(InputTests, QuickSecondTapCountsTwo) {
  Tap({50, 50});
  // The second touch lands 5 pixels from the first tap, so a small distance must not break the
  // count.
  Touch(0).Begin({55, 50});
  Step();
  EXPECT_EQ(Input::GetTouch(0).tapCount, 2);
}

TEST_F(InputTests, MouseWithoutTouches) {
  input().MouseMove({30, 40}).MouseButton(0, true);
  Step();
  EXPECT_EQ(Input::mousePosition(), Vector3(30, 40, 0));
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 3.0f);
  input().MouseButton(0, false);
  Step();
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_FALSE(Input::GetMouseButton(0));
}

TEST_F(InputTests, BackKeyIsDownInExactlyOneFrame) {
  input().Key(KeyCode::Escape, true);
  Step();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
  EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
  input().Key(KeyCode::Escape, true);  // no repeat
  Step();
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
  EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
  input().Key(KeyCode::Escape, false);
  Step();
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
  EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
}

TEST_F(InputTests, PressBackGivesOneDownFrame) {
  int downs = 0;
  // The hook adds 1 for each frame that reports the key as down, so a press lasting longer as
  // GetKeyDown would give more than 1.
  world().AddFramePoint(FramePoint::EarlyUpdate, [&] { downs += Input::GetKeyDown(KeyCode::Escape); });
  PressBack();
  EXPECT_EQ(downs, 1);
}

TEST_F(InputTests, OtherAxesReadZeroAndWarnOnce) {
  EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);
  EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);
  int warnings = 0;
  // Both reads name the same axis, so the console may hold one message about it, not two.
  for (const auto& entry : console().entries())
    warnings += entry.message.find("Horizontal") != std::string::npos;
  EXPECT_EQ(warnings, 1);
}

TEST_F(InputTests, GyroAndScreenDefaults) {
  EXPECT_FALSE(Input::gyro().supported());
  EXPECT_EQ(Input::gyro().rotationRateUnbiased(), Vector3::zero);
  input().Gyro({0.5f, 0, 0});
  Step();
  EXPECT_EQ(Input::gyro().rotationRateUnbiased(), Vector3(0.5f, 0, 0));
  EXPECT_EQ(Screen::width(), 1280);
  EXPECT_EQ(Screen::height(), 720);
  EXPECT_EQ(Screen::safeArea(), Rect(0, 0, 1280, 720));
  // The new size is visible at once, without a Step.
  SetScreenSize(800, 600);
  EXPECT_EQ(Screen::width(), 800);
}

TEST_F(InputTests, DragMovesAlongThePath) {
  std::vector<Vector2> seen;
  world().AddFramePoint(FramePoint::EarlyUpdate, [&] {
    if (Input::touchCount() > 0) seen.push_back(Input::GetTouch(0).position);
  });
  // Four move frames lie between the Began and the Ended frame, which makes six positions. The
  // moves advance by 25 pixels each, so seen[2] is at 50 and seen[4] at the end point.
  Drag({{0, 0}, {100, 0}}, 4);
  ASSERT_EQ(seen.size(), 6u);
  EXPECT_EQ(seen[0], Vector2(0, 0));
  EXPECT_EQ(seen[2], Vector2(50, 0));
  EXPECT_EQ(seen[4], Vector2(100, 0));
  EXPECT_EQ(Input::touchCount(), 1);  // the Ended frame
}

TEST_F(InputTests, DragWorldMovesAlongTheScreenPointsOfTheWorldPath) {
  auto* camera = GameObject::Create("Camera")->AddComponent<Camera>();
  camera->set_orthographic(true);
  camera->transform()->set_position({10, 0, -10});
  std::vector<Vector2> seen;
  world().AddFramePoint(FramePoint::EarlyUpdate, [&] {
    if (Input::touchCount() > 0) seen.push_back(Input::GetTouch(0).position);
  });
  // The camera stands at x = 10, so the first point is the centre of the 1280 x 720 screen. Five
  // units up reaches the top edge, which is 72 pixels per unit, and the halfway point at 2.5 units
  // gives 360 + 180 = 540. Two move frames plus Began and Ended make four positions.
  DragWorld({{10, 0, 0}, {10, 5, 0}}, 2, *camera);
  ASSERT_EQ(seen.size(), 4u);
  EXPECT_EQ(seen[0], Vector2(640, 360));
  EXPECT_EQ(seen[1], Vector2(640, 540));
  EXPECT_EQ(seen[2], Vector2(640, 720));
}

}  // namespace
}  // namespace Engine
