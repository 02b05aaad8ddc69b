/*
 * Checks that four-dimensional vectors keep the same equality and normalising limits as the
 * smaller ones, and how they convert to and from them.
 */
#include "engine/maths/Vector4.hpp"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(Vector4, ConventionsAndConversions) {
  EXPECT_TRUE(Vector4(1, 2, 3, 4) == Vector4(1, 2, 3, 4.000009f));
  EXPECT_FALSE(Vector4(1, 2, 3, 4) == Vector4(1, 2, 3, 4.00002f));
  EXPECT_TRUE(Vector4(0, 0, 1e-5f, 0).normalized().Equals(Vector4::zero));
  EXPECT_EQ(Vector4(0, 0.6f, 0, 0.8f), Vector4(0, 3, 0, 4).normalized());
  // Widening fills w with 0; narrowing simply drops the trailing components.
  EXPECT_TRUE(Vector4(Vector3(1, 2, 3)).Equals(Vector4(1, 2, 3, 0)));
  EXPECT_TRUE(Vector3(Vector4(1, 2, 3, 4)).Equals(Vector3(1, 2, 3)));
  EXPECT_TRUE(Vector2(Vector4(1, 2, 3, 4)).Equals(Vector2(1, 2)));
  // 10 / 25 × 5 = 2, so the length of the second vector does not matter.
  EXPECT_EQ(Vector4(0, 2, 0, 0), Vector4::Project({1, 2, 3, 4}, {0, 5, 0, 0}));
  EXPECT_TRUE(Vector4::Lerp({0, 0, 0, 0}, {1, 1, 1, 1}, 4).Equals(Vector4::one));
  EXPECT_EQ("(1.00, -2.50, 0.00, 4.00)", Vector4(1, -2.5f, 0, 4).ToString());
}

}  // namespace
}  // namespace Engine
