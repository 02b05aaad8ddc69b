/*
 * Checks how a toy takes its tilt and the size of its bottom from the ground under it. SetUp puts
 * a flat strip beside a sloped one, and the tests move the toy between them by setting its
 * position or by dragging. CalculateRotation and the drag actions change the targets at once,
 * while stepped frames move the real angle and the ObjectBottom toward them, so the targets can be
 * checked without a step.
 */
#include "game/AngleDependingOnGround.hpp"

#include <gtest/gtest.h>

#include "engine/core/Transform.hpp"
#include "engine/maths/Quaternion.hpp"
#include "game/InertableObject.hpp"
#include "game/ObjectBottom.hpp"
#include "tests/game/GameTestScene.hpp"

namespace GameTesting {
namespace {

using Engine::Vector3;

constexpr int32_t kSlopeLayer = 9;

// Floor 0's ground (top at y 1) from x −20 to 0, a slope (layer 9, top at y 1) from 0 to 20, and a toy
// that stands upright on the ground and tilts by 20 degrees on the slope.
class AngleDependingOnGroundTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    BuildGame();
    MakeGround("Ground", -20, 0, 1);
    MakeGround("Slope", 0, 20, 1)->set_layer(kSlopeLayer);
    // At y 1.5 with its bottom centre 0.5 lower, the toy stands exactly on the top of the ground
    // at y 1.
    toy = MakeStanding<AngleDependingOnGround>("Toy", {-5, 1.5f, 0});
    toy->m_Mask = (1 << kGroundLayer) | (1 << kSlopeLayer);
    toy->m_TargetCenter = {0, -0.5f, 0};
    toy->m_TargetWidth = 1;
    // Both slope entries match the same layer bit and the later one wins, so the slope asks for 30
    // degrees; 20 would mean that the search stopped at the first match.
    toy->m_Rotations = {{1 << kGroundLayer, {0, 0, 0}, {0, -0.5f, 0}, 1},
                        {1 << kSlopeLayer, {0, 0, 20}, {0, -0.4f, 0}, 0.6f},
                        {1 << kSlopeLayer, {0, 0, 30}, {0, -0.3f, 0}, 0.4f}};
  }
  float TiltZ() const { return toy->transform()->localEulerAngles().z; }
  AngleDependingOnGround* toy = nullptr;
};

TEST_F(AngleDependingOnGroundTest, TheLastMatchingEntrySetsTheTargetsAndNoGroundKeepsThem) {
  Step();
  EXPECT_EQ(Vector3::zero, toy->m_TargetAngle);
  toy->transform()->set_position({5, 1.5f, 0});
  toy->CalculateRotation();
  EXPECT_EQ(Vector3(0, 0, 30), toy->m_TargetAngle);
  EXPECT_EQ(Vector3(0, -0.3f, 0), toy->m_TargetCenter);
  EXPECT_FLOAT_EQ(0.4f, toy->m_TargetWidth);
  toy->transform()->set_position({5, -5, 0});  // below every ground
  toy->CalculateRotation();
  EXPECT_EQ(Vector3(0, 0, 30), toy->m_TargetAngle);
  EXPECT_TRUE(toy->m_CanOrder) << "ordering switched on at start";
}

TEST_F(AngleDependingOnGroundTest, TheToyTurnsAtThreeHundredDegreesPerSecondAndItsBottomAtTwoUnits) {
  // Moved before the first step, the toy already starts on the slope and turns in that same frame:
  // 300 × 0.02 = 6 degrees. Its bottom moves by 2 × 0.02 = 0.04, from −0.5 to −0.46 and from width
  // 1 to 0.96.
  toy->transform()->set_position({5, 1.5f, 0});
  Step();  // starts on the slope
  EXPECT_NEAR(6, TiltZ(), 1e-3f) << "one frame of 0.02 s";
  auto* bottom = toy->GetComponent<ObjectBottom>();
  EXPECT_NEAR(-0.46f, bottom->m_Center.y, 1e-5f);
  EXPECT_NEAR(0.96f, bottom->m_Width, 1e-5f);
  // Five frames complete the 30 degrees, but the width needs 0.6 / 2 = 0.3 s and arrives during
  // the second that follows.
  StepFrames(4);
  EXPECT_NEAR(30, TiltZ(), 1e-3f);
  StepSeconds(1);
  EXPECT_NEAR(30, TiltZ(), 1e-3f);
  EXPECT_NEAR(-0.3f, bottom->m_Center.y, 1e-5f);
  EXPECT_NEAR(0.4f, bottom->m_Width, 1e-5f);
}

TEST_F(AngleDependingOnGroundTest, ADraggedToyTakesTheAngleOfTheGroundBelowIt) {
  Step();
  toy->ActionDown(mainCamera().WorldToScreenPoint({-5, 1.5f, 0}));
  toy->ActionStay(mainCamera().WorldToScreenPoint({5, 3, 0}));
  EXPECT_EQ(Vector3(0, 0, 30), toy->m_TargetAngle);
  toy->ActionStay(mainCamera().WorldToScreenPoint({-5, 3, 0}));
  EXPECT_EQ(Vector3::zero, toy->m_TargetAngle);
  // Placed by hand without an ActionStay, so the new angle can come only from ActionUp.
  toy->transform()->set_position({5, 3, 0});
  toy->ActionUp({});
  EXPECT_EQ(Vector3(0, 0, 30), toy->m_TargetAngle);
}

TEST_F(AngleDependingOnGroundTest, AnInertableObjectSlidesOnlyUnturnedOrTurnedOver) {
  auto* ball = MakeStanding<InertableObject>("Ball", {-10, 1.5f, 0});
  ball->m_CanSlide = true;
  auto* angle = ball->gameObject()->AddComponent<AngleDependingOnGround>();
  Step();
  angle->m_TargetAngle = {0, 0, 20};
  ball->m_DragPower = 1;
  float x = ball->transform()->position().x;
  StepFrames(5);
  EXPECT_FLOAT_EQ(x, ball->transform()->position().x);
  angle->m_TargetAngle = {0, 0, -90};
  StepFrames(5);
  EXPECT_GT(ball->transform()->position().x, x + 0.5f);
}

}  // namespace
}  // namespace GameTesting
