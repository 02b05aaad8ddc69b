/*
 * Checks three-dimensional vectors: the two kinds of equality, normalising, angles, stepping,
 * damping, indexing and text. Equals demands exact results where a method must hand back its
 * target or zero, while == accepts rounding. The damping test carries position and velocity
 * through its loop, so the order of its calls matters.
 */
#include "engine/maths/Vector3.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "support/Exceptions.hpp"

namespace Engine {
namespace {

TEST(Vector3, EqualityIsApproximateAndEqualsIsExact) {
  struct Case {
    Vector3 a, b;
    bool equal;
  };
  // The squares of all three differences are summed against a limit near 1e-10, not tested one by
  // one: 2 × 7.1e-6 squared is about 1.008e-10, just over.
  const Case cases[] = {
      {{1, 2, 3}, {1, 2, 3}, true},
      {{1, 2, 3}, {1, 2, 3.000009f}, true},    // squared difference ≈ 8e-11
      {{1, 2, 3}, {1, 2, 3.00002f}, false},    // ≈ 4e-10
      {{0, 0, 0}, {7e-6f, 7e-6f, 0}, true},    // 9.8e-11
      {{0, 0, 0}, {7.1e-6f, 7.1e-6f, 0}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.b.ToString("F6"));
    EXPECT_EQ(c.equal, c.a == c.b);
    EXPECT_EQ(c.a.x == c.b.x && c.a.y == c.b.y && c.a.z == c.b.z, c.a.Equals(c.b));
  }
  float nan = std::nanf("");
  // NaN is unequal to itself under ==, so Equals has to treat it specially.
  EXPECT_TRUE(Vector3(nan, 0, 0).Equals(Vector3(nan, 0, 0)));
  // Zero and negative zero compare equal, so they must hash alike although their bits differ.
  EXPECT_EQ(Vector3(0.0f, 1, 2).GetHashCode(), Vector3(-0.0f, 1, 2).GetHashCode());
}

TEST(Vector3, NormalizedIsZeroUpToTheThreshold) {
  EXPECT_TRUE(Vector3(1e-5f, 0, 0).normalized().Equals(Vector3::zero));
  EXPECT_TRUE(Vector3(0, 0, 0).normalized().Equals(Vector3::zero));
  // 2e-5 is above the limit at which a vector counts as having no direction, so it gets full
  // length.
  EXPECT_EQ(Vector3(0, 1, 0), Vector3(0, 2e-5f, 0).normalized());
  EXPECT_EQ(Vector3(0.6f, 0, 0.8f), Vector3(3, 0, 4).normalized());
  Vector3 v{0, 0, -5};
  v.Normalize();
  EXPECT_EQ(Vector3::back, v);
}

TEST(Vector3, Angles) {
  // A zero vector has no direction; the answer is 0 instead of a NaN from dividing by its length.
  EXPECT_EQ(0, Vector3::Angle(Vector3::zero, Vector3::up));
  EXPECT_NEAR(90, Vector3::Angle(Vector3::right, Vector3::up), 1e-4f);
  EXPECT_NEAR(180, Vector3::Angle(Vector3::right, Vector3::left), 1e-4f);
  EXPECT_NEAR(45, Vector3::Angle({1, 0, 0}, {5, 5, 0}), 1e-4f);
  // The cross product of right and up is forward, so the angle is positive about forward and
  // negative about back.
  EXPECT_NEAR(90, Vector3::SignedAngle(Vector3::right, Vector3::up, Vector3::forward), 1e-4f);
  EXPECT_NEAR(-90, Vector3::SignedAngle(Vector3::right, Vector3::up, Vector3::back), 1e-4f);
}

TEST(Vector3, InterpolationAndSteps) {
  Vector3 a{0, 0, 0}, b{10, -10, 2};
  EXPECT_EQ(Vector3(5, -5, 1), Vector3::Lerp(a, b, 0.5f));
  EXPECT_TRUE(Vector3::Lerp(a, b, 1.5f).Equals(b));
  EXPECT_TRUE(Vector3::Lerp(a, b, -1).Equals(a));
  EXPECT_EQ(Vector3(15, -15, 3), Vector3::LerpUnclamped(a, b, 1.5f));
  EXPECT_TRUE(Vector3::MoveTowards(a, {3, 4, 0}, 5).Equals(Vector3(3, 4, 0)));  // distance == step
  EXPECT_EQ(Vector3(0.6f, 0.8f, 0), Vector3::MoveTowards(a, {3, 4, 0}, 1));
  // A negative step moves away from the target.
  EXPECT_EQ(Vector3(-0.6f, -0.8f, 0), Vector3::MoveTowards(a, {3, 4, 0}, -1));
  EXPECT_EQ(Vector3(0, 3, 4), Vector3::ClampMagnitude({0, 6, 8}, 5));
  EXPECT_TRUE(Vector3::Project({1, 2, 3}, Vector3::zero).Equals(Vector3::zero));
  // The dot product 10 over the squared length 25 gives 0.4, and 0.4 × 5 = 2; the length of the
  // normal cancels out.
  EXPECT_EQ(Vector3(0, 2, 0), Vector3::Project({1, 2, 3}, {0, 5, 0}));
  EXPECT_EQ(Vector3(1, 0, 3), Vector3::ProjectOnPlane({1, 2, 3}, {0, 5, 0}));
  // Twice the part along the normal is removed: (1, -1) - 2 × -1 × (0, 1) = (1, 1).
  EXPECT_EQ(Vector3(1, 1, 0), Vector3::Reflect({1, -1, 0}, Vector3::up));
  EXPECT_EQ(Vector3(0, 0, 1), Vector3::Cross(Vector3::right, Vector3::up));
}

TEST(Vector3, SmoothDampConvergesWithoutOvershoot) {
  Vector3 position{0, 0, 0}, velocity, target{10, 0, 0};
  for (int i = 0; i < 200; ++i) {
    position = Vector3::SmoothDamp(position, target, velocity, 0.3f, 1000, 0.02f);
    // ASSERT ends the loop at the first overshoot, which the final comparison alone could miss.
    ASSERT_LE(position.x, target.x);
  }
  EXPECT_EQ(target, position);
  // With no time elapsed, a velocity got by dividing by the step would become NaN.
  Vector3 still = Vector3::SmoothDamp(target, target, velocity, 0.3f, 1000, 0);
  EXPECT_TRUE(still.Equals(target));
  EXPECT_FALSE(std::isnan(velocity.x));
  // The assignment clears the velocity left by the earlier calls and still passes the variable
  // itself by reference.
  Vector3 capped = Vector3::SmoothDamp({0, 0, 0}, {100, 0, 0}, velocity = Vector3::zero, 1, 2, 0.1f);
  EXPECT_GT(capped.x, 0);
  EXPECT_LE(capped.x, 2);  // the pull is capped at maxSpeed × smoothTime
}

TEST(Vector3, IndexAndConversions) {
  Vector3 v{1, 2, 3};
  EXPECT_EQ(3, v[2]);
  v.set_Item(1, 7);
  EXPECT_EQ(7, v.y);
  EXPECT_THROW(v[3], Support::ArgumentOutOfRangeException);
  EXPECT_THROW(v.set_Item(-1, 0), Support::ArgumentOutOfRangeException);
  EXPECT_TRUE(Vector2(v).Equals(Vector2(1, 7)));
  EXPECT_TRUE(Vector3(Vector2(4, 5)).Equals(Vector3(4, 5, 0)));
}

TEST(Vector3, TextHasTwoDecimals) {
  EXPECT_EQ("(1.00, -2.50, 0.00)", Vector3(1, -2.5f, 0).ToString());
  // 0.125 is an exact tie and rounds up to 0.13, where printf would commonly give 0.12. The small
  // negative value prints without a minus sign.
  EXPECT_EQ("(0.13, 1.00, 0.00)", Vector3(0.125f, 0.999f, -0.001f).ToString());
  EXPECT_EQ("(1.000000, 2.000000, 3.000000)", Vector3(1, 2, 3).ToString("F6"));
}

}  // namespace
}  // namespace Engine
