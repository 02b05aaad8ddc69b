/*
 * Checks the equality, normalising, stepping, signed angle and text rules of two-dimensional
 * vectors with independent calls. Equals is used where a result must be exact, and == where
 * rounding is allowed.
 */
#include "engine/maths/Vector2.hpp"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(Vector2, ConventionsMatchVector3) {
  // The squared difference is compared: 9e-6 squared is about 8e-11 and passes, 2e-5 squared is
  // 4e-10 and fails.
  EXPECT_TRUE(Vector2(1, 2) == Vector2(1, 2.000009f));
  EXPECT_FALSE(Vector2(1, 2) == Vector2(1, 2.00002f));
  EXPECT_FALSE(Vector2(1, 2).Equals(Vector2(1, 2.000009f)));
  // A length of 1e-5 is too short to give a direction.
  EXPECT_TRUE(Vector2(1e-5f, 0).normalized().Equals(Vector2::zero));
  EXPECT_EQ(Vector2(0.6f, 0.8f), Vector2(3, 4).normalized());
  EXPECT_EQ(0, Vector2::Angle(Vector2::zero, Vector2::up));
  EXPECT_TRUE(Vector2::Lerp({0, 0}, {2, 4}, 3).Equals(Vector2(2, 4)));
  EXPECT_EQ(Vector2(4, 8), Vector2::LerpUnclamped({0, 0}, {2, 4}, 2));
  EXPECT_TRUE(Vector2::MoveTowards({0, 0}, {3, 4}, 5).Equals(Vector2(3, 4)));
}

TEST(Vector2, SignedAngleIsCounterClockwisePositive) {
  EXPECT_NEAR(90, Vector2::SignedAngle(Vector2::right, Vector2::up), 1e-4f);
  EXPECT_NEAR(-90, Vector2::SignedAngle(Vector2::right, Vector2::down), 1e-4f);
  EXPECT_NEAR(135, Vector2::SignedAngle(Vector2::right, {-1, 1}), 1e-4f);
  // The quarter turn is counter-clockwise: (x, y) becomes (-y, x).
  EXPECT_EQ(Vector2(-2, 1), Vector2::Perpendicular({1, 2}));
}

TEST(Vector2, Text) {
  EXPECT_EQ("(1.00, -2.50)", Vector2(1, -2.5f).ToString());
  EXPECT_EQ("(1.5, 2.0)", Vector2(1.5f, 2).ToString("F1"));
}

}  // namespace
}  // namespace Engine
