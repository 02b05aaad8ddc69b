/*
 * Drives the two tweens through simulated time and compares position or rotation before, during
 * and after the run. StepSeconds moves the clock, so each expected value follows from the delay,
 * the duration of 1 passed to Begin and the time stepped so far. Both tests also call Begin again
 * on the same object, to pin down what a restart keeps and what it drops.
 */
#include <gtest/gtest.h>

#include "External/Services/Moreapps/Runtime/RegisterMoreapps.hpp"
#include "External/Services/Moreapps/Runtime/TweenAnchorMoreApps.hpp"
#include "External/Services/Moreapps/Runtime/TweenLocalRotationMoreApps.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/maths/Quaternion.hpp"
#include "engine/testing/WorldTest.hpp"
#include "engine/ui/RectTransform.hpp"

namespace {

class MoreAppsTweensTest : public Engine::Testing::WorldTest {
 protected:
  void RegisterComponents(Engine::ComponentRegistry& registry) override { RegisterMoreappsComponents(registry); }
};

void ExpectNear(Engine::Vector3 expected, Engine::Vector3 actual) {
  EXPECT_NEAR(expected.x, actual.x, 1e-3f);
  EXPECT_NEAR(expected.y, actual.y, 1e-3f);
  EXPECT_NEAR(expected.z, actual.z, 1e-3f);
}

TEST_F(MoreAppsTweensTest, TheAnchorTweenMovesTheAnchoredPositionAfterItsDelay) {
  auto* badge = Engine::GameObject::Create("Badge");
  auto* rect = badge->AddComponent<Engine::RectTransform>();
  TweenAnchorMoreApps* tween = TweenAnchorMoreApps::Begin(badge, 1, {0, 0, 0}, {100, 50, 10}, 0.5f);
  ASSERT_NE(nullptr, tween);
  EXPECT_EQ(0.5f, tween->delay);
  StepSeconds(0.4f);
  ExpectNear({0, 0, 0}, rect->anchoredPosition3D());
  StepSeconds(0.6f);
  // 0.4 + 0.6 = 1.0 s have passed and 0.5 s of that was delay, so the tween is halfway through its
  // 1 s run; the wide tolerance allows for frames that miss the exact midpoint.
  EXPECT_NEAR(50, rect->anchoredPosition3D().x, 2.5f) << "halfway after the delay";
  StepSeconds(1);
  ExpectNear({100, 50, 10}, rect->anchoredPosition3D());
  EXPECT_FALSE(tween->enabled());
  EXPECT_EQ(tween, TweenAnchorMoreApps::Begin(badge, 1, {1, 1, 1}, {2, 2, 2}, 0)) << "the same component restarts";
  EXPECT_EQ(nullptr, TweenAnchorMoreApps::Begin(nullptr, 1, {}, {}, 0));
}

TEST_F(MoreAppsTweensTest, TheRotationTweenTurnsFromTheWorldRotationAlongTheShortArcAndReportsItsEnd) {
  auto* parent = Engine::GameObject::Create("Parent");
  parent->transform()->set_localRotation(Engine::Quaternion::Euler(0, 0, 30));
  auto* star = Engine::GameObject::Create("Star", parent->transform());
  star->transform()->set_localRotation(Engine::Quaternion::Euler(0, 0, 10));
  int32_t finished = 0;
  TweenLocalRotationMoreApps* tween =
      TweenLocalRotationMoreApps::Begin(star, 1, Engine::Vector3(0, 0, 340), [&] { ++finished; });
  // The start is the world angle, parent 30 + own 10 = 40, not the local 10.
  ExpectNear({0, 0, 40}, tween->m_From);
  ExpectNear({0, 0, 340}, tween->m_To);
  StepSeconds(0.5f);
  // 340 is the same angle as -20, so the short way from 40 is 60 degrees and its middle is 40 - 30
  // = 10; the long way round would read 190 here.
  EXPECT_NEAR(10, star->transform()->localEulerAngles().z, 1.5f) << "halfway on the 60 degree arc through 0";
  StepSeconds(0.6f);
  EXPECT_NEAR(340, star->transform()->localEulerAngles().z, 1e-2f);
  EXPECT_EQ(1, finished);

  TweenLocalRotationMoreApps::Begin(star, 1, Engine::Vector3(0, 0, 90), Engine::Vector3(0, 0, 180), nullptr);
  StepSeconds(1.1f);
  EXPECT_NEAR(180, star->transform()->localEulerAngles().z, 1e-2f);
  EXPECT_EQ(1, finished) << "a restart drops the earlier action";
}

}  // namespace
