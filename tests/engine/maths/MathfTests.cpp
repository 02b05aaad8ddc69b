/*
 * Pins the scalar maths helpers through tables of cases and single calls: rounding and saturating
 * conversion to int32_t, signs, approximate equality, wrapping, interpolation and damping. The
 * tests share nothing with each other. Only the damping test has an order that matters, because
 * each call updates the velocity that the next call reads.
 */
#include "engine/maths/Mathf.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "support/Exceptions.hpp"

namespace Engine {
namespace {

TEST(Mathf, RoundingGoesHalfToEven) {
  struct Case {
    float value;
    float rounded;
  };
  // Ties go to the even neighbour, so 0.5 and 2.5 go down while 1.5 and 3.5 go up. The floats
  // directly beside 2.5 must not count as ties, which rules out a tie test with a tolerance.
  const Case cases[] = {{0.5f, 0}, {1.5f, 2}, {2.5f, 2}, {3.5f, 4}, {-0.5f, 0}, {-1.5f, -2},
                        {-2.5f, -2}, {2.4999998f, 2}, {2.5000002f, 3}, {-7.6f, -8}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    // -0.5f may round to negative zero; == treats both zeros as equal, so either passes.
    EXPECT_EQ(c.rounded, Mathf::Round(c.value));
    EXPECT_EQ(static_cast<int32_t>(c.rounded), Mathf::RoundToInt(c.value));
  }
}

TEST(Mathf, IntConversionsSaturate) {
  EXPECT_EQ(3, Mathf::CeilToInt(2.1f));
  EXPECT_EQ(-2, Mathf::CeilToInt(-2.9f));
  EXPECT_EQ(-3, Mathf::FloorToInt(-2.1f));
  // 3e9 lies above the int32_t maximum of 2147483647, and a plain cast of such a float is
  // undefined behaviour. The helpers must limit the value first, and NaN has to become 0.
  EXPECT_EQ(std::numeric_limits<int32_t>::max(), Mathf::RoundToInt(3e9f));
  EXPECT_EQ(std::numeric_limits<int32_t>::min(), Mathf::FloorToInt(-Mathf::Infinity));
  EXPECT_EQ(0, Mathf::CeilToInt(std::nanf("")));
  EXPECT_EQ(5, Mathf::Abs(-5));
  // The minimum has no positive counterpart in int32_t, so the only honest outcome is an
  // exception.
  EXPECT_THROW(Mathf::Abs(std::numeric_limits<int32_t>::min()), Support::OverflowException);
}

TEST(Mathf, SignOfZeroIsOne) {
  EXPECT_EQ(1, Mathf::Sign(0.0f));
  EXPECT_EQ(1, Mathf::Sign(-0.0f));
  EXPECT_EQ(-1, Mathf::Sign(-1e-30f));
  EXPECT_EQ(1, Mathf::Sign(3));
}

TEST(Mathf, Approximately) {
  struct Case {
    float a, b;
    bool close;
  };
  const Case cases[] = {
      {1.0f, 1.0f, true},
      {1.0f, 1.0000005f, true},           // within 1e-6 relative
      {1.0f, 1.000002f, false},
      {1000.0f, 1000.0009f, true},        // the tolerance grows with the magnitude
      {1000.0f, 1000.002f, false},
      {0.0f, 0.0f, true},
      {0.0f, 1e-44f, true},               // below 8 × the smallest float
      {0.0f, 1e-40f, false},
      {-1.0f, 1.0f, false},
  };
  for (const auto& c : cases) EXPECT_EQ(c.close, Mathf::Approximately(c.a, c.b)) << c.a << " " << c.b;
}

TEST(Mathf, WrappingAndAngles) {
  EXPECT_FLOAT_EQ(0.5f, Mathf::Repeat(3.5f, 3));
  // The remainder takes the sign of the length: -0.5 + 3 = 2.5, where std::fmod would give -0.5.
  EXPECT_FLOAT_EQ(2.5f, Mathf::Repeat(-0.5f, 3));
  EXPECT_FLOAT_EQ(1.0f, Mathf::PingPong(3, 2));
  EXPECT_FLOAT_EQ(1.5f, Mathf::PingPong(1.5f, 2));
  EXPECT_FLOAT_EQ(0.5f, Mathf::PingPong(4.5f, 2));
  struct Case {
    float current, target, delta;
  };
  // The difference is wrapped into 0 to 360 and lowered by 360 when above 180. For 720 to -30 that
  // is -750, then 330, then -30; exactly 180 stays positive.
  const Case deltas[] = {{0, 90, 90}, {0, 270, -90}, {350, 10, 20}, {10, 350, -20}, {0, 180, 180}, {720, -30, -30}};
  for (const auto& c : deltas) EXPECT_NEAR(c.delta, Mathf::DeltaAngle(c.current, c.target), 1e-4f);
  EXPECT_NEAR(-5, Mathf::LerpAngle(10, 340, 0.5f), 1e-4f);  // not wrapped
  EXPECT_NEAR(-10, Mathf::MoveTowardsAngle(10, 340, 20), 1e-4f);
  EXPECT_FLOAT_EQ(340, Mathf::MoveTowardsAngle(350, 340, 20));
}

TEST(Mathf, InterpolationHelpers) {
  EXPECT_FLOAT_EQ(10, Mathf::Lerp(0, 10, 2));
  EXPECT_FLOAT_EQ(20, Mathf::LerpUnclamped(0, 10, 2));
  EXPECT_FLOAT_EQ(0.25f, Mathf::InverseLerp(2, 6, 3));
  EXPECT_FLOAT_EQ(1, Mathf::InverseLerp(2, 6, 9));
  // An empty range would divide by zero, so the result is fixed at 0.
  EXPECT_FLOAT_EQ(0, Mathf::InverseLerp(2, 2, 3));
  EXPECT_FLOAT_EQ(5, Mathf::MoveTowards(2, 5, 3));
  EXPECT_FLOAT_EQ(3, Mathf::MoveTowards(2, 5, 1));
  EXPECT_FLOAT_EQ(5, Mathf::SmoothStep(0, 10, 0.5f));
  EXPECT_FLOAT_EQ(0, Mathf::Clamp01(-3));
  EXPECT_EQ(4, Mathf::Clamp(9, 1, 4));
  EXPECT_FLOAT_EQ(0, Mathf::Min(std::initializer_list<float>{}));
  EXPECT_FLOAT_EQ(-2, Mathf::Min({3.0f, -2.0f, 7.0f}));
  EXPECT_EQ(7, Mathf::Max({3, -2, 7}));
}

TEST(Mathf, SmoothDampStopsAtTheTarget) {
  float velocity = 0, value = 0;
  for (int i = 0; i < 300; ++i) {
    // The value falls towards -4, so an overshoot would show as a value below it. 300 steps of
    // 0.02 cover 6 seconds, thirty smoothing times.
    value = Mathf::SmoothDamp(value, -4, velocity, 0.2f, Mathf::Infinity, 0.02f);
    ASSERT_GE(value, -4.0f);
  }
  EXPECT_FLOAT_EQ(-4, value);
  Mathf::SmoothDamp(-4, -4, velocity, 0.2f, Mathf::Infinity, 0);
  EXPECT_EQ(0, velocity);  // a zero step at the target must not divide by it
  velocity = 0;
  // The target is taken as 350 + 20 = 370, so the result is not wrapped back below 360.
  float angle = Mathf::SmoothDampAngle(350, 10, velocity, 0.1f, Mathf::Infinity, 0.02f);
  EXPECT_GT(angle, 350);  // the short way, through 360
  EXPECT_LT(angle, 370);
}

}  // namespace
}  // namespace Engine
