/*
 * Covers curve evaluation between keys, at and beyond the ends, and the upkeep of the key list.
 * Evaluation depends on the keys being sorted by time, which the constructor, AddKey and MoveKey
 * all maintain, so a key's index can change when it is moved.
 */
#include "engine/maths/AnimationCurve.hpp"

#include <gtest/gtest.h>

#include "engine/maths/Mathf.hpp"
#include "support/Exceptions.hpp"

namespace Engine {
namespace {

TEST(AnimationCurve, DefaultIsTheStraightLineFromZeroToOne) {
  AnimationCurve curve;
  ASSERT_EQ(2, curve.length());
  for (float t : {0.0f, 0.25f, 0.5f, 0.9f, 1.0f}) EXPECT_NEAR(t, curve.Evaluate(t), 1e-6f);
  EXPECT_FLOAT_EQ(0, curve.Evaluate(-3));  // clamped ends
  EXPECT_FLOAT_EQ(1, curve.Evaluate(4));
}

TEST(AnimationCurve, HermiteUsesTheTangents) {
  AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 2, 10);
  EXPECT_FLOAT_EQ(5, ease.Evaluate(1));
  // With flat tangents the curve follows 3s^2 - 2s^3. At s = 1/4 that is 0.1875 - 0.03125 =
  // 0.15625, times the height 10 gives 1.5625.
  EXPECT_NEAR(10 * (3 * 0.0625f - 2 * 0.015625f), ease.Evaluate(0.5f), 1e-5f);  // smoothstep at s = 1/4
  AnimationCurve linear = AnimationCurve::Linear(1, 2, 3, 6);
  EXPECT_FLOAT_EQ(3, linear.Evaluate(1.5f));
  AnimationCurve bump({Keyframe(0, 0, 0, 4), Keyframe(1, 0, -4, 0)});
  EXPECT_FLOAT_EQ(1, bump.Evaluate(0.5f));  // h10 and h11 at s = 1/2 are ±1/8
  // An infinite tangent turns the segment into a step: the left value holds until the next key's
  // time is reached.
  AnimationCurve step({Keyframe(0, 1, 0, Mathf::Infinity), Keyframe(1, 5, 0, 0)});
  EXPECT_FLOAT_EQ(1, step.Evaluate(0.99f));
  EXPECT_FLOAT_EQ(5, step.Evaluate(1));
  // A curve without keys gives 0, and one with a single key gives that key's value at any time.
  EXPECT_FLOAT_EQ(0, AnimationCurve(std::vector<Keyframe>{}).Evaluate(0.5f));
  EXPECT_FLOAT_EQ(7, AnimationCurve({Keyframe(3, 7)}).Evaluate(-100));
  EXPECT_FLOAT_EQ(4, AnimationCurve::Constant(0, 1, 4).Evaluate(0.3f));
}

TEST(AnimationCurve, WrapModesContinueOutsideTheKeys) {
  // On the keys the value is time - 1, over a span of 2. Loop takes 3.5 back to 1.5, which gives
  // 0.5, while PingPong mirrors 3.5 to 2.5, which gives 1.5.
  AnimationCurve curve = AnimationCurve::Linear(1, 0, 3, 2);
  struct Case {
    WrapMode mode;
    float time, value;
  };
  const Case cases[] = {
      {WrapMode::Clamp, 5, 2},       {WrapMode::ClampForever, -5, 0}, {WrapMode::Loop, 3.5f, 0.5f},
      {WrapMode::Loop, 0.5f, 1.5f},  {WrapMode::PingPong, 3.5f, 1.5f}, {WrapMode::PingPong, 5.5f, 0.5f},
      {WrapMode::PingPong, 0.5f, 0.5f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.time);
    // Both modes are set because the cases lie on either side of the keys.
    curve.set_preWrapMode(c.mode);
    curve.set_postWrapMode(c.mode);
    EXPECT_NEAR(c.value, curve.Evaluate(c.time), 1e-5f);
  }
}

TEST(AnimationCurve, KeysStaySortedByTime) {
  AnimationCurve curve({Keyframe(2, 20), Keyframe(0, 0)});
  EXPECT_FLOAT_EQ(0, curve[0].time());
  EXPECT_EQ(1, curve.AddKey(1, 10));
  EXPECT_EQ(-1, curve.AddKey(1, 99));  // a key already sits there
  EXPECT_EQ(3, curve.AddKey(Keyframe(5, 50)));
  // The key moves from the last place to the first, so the returned index, not the one passed in,
  // is valid afterwards.
  EXPECT_EQ(0, curve.MoveKey(3, Keyframe(-1, -10)));
  EXPECT_FLOAT_EQ(-1, curve[0].time());
  EXPECT_EQ(0, curve.MoveKey(0, Keyframe(2, 7)));  // time taken: keeps its old time -1
  EXPECT_FLOAT_EQ(-1, curve[0].time());
  EXPECT_FLOAT_EQ(7, curve[0].value());
  curve.RemoveKey(0);
  EXPECT_EQ(3, curve.length());
  // Three keys are left, so index 3 is the first one out of range.
  EXPECT_THROW(curve.RemoveKey(3), Support::ArgumentOutOfRangeException);
  EXPECT_THROW(curve[-1], Support::ArgumentOutOfRangeException);
  AnimationCurve copy = curve;
  copy.AddKey(9, 9);
  EXPECT_EQ(3, curve.length());  // copies are independent
  EXPECT_FALSE(copy == curve);
}

}  // namespace
}  // namespace Engine
