/*
 * Checks planes and the rays cast at them. A plane is a unit normal and a distance, and a point's
 * signed distance is the dot product with the normal plus that distance. The planes lie along the
 * axes, so results can be read from one coordinate.
 */
#include "engine/maths/Plane.hpp"

#include <gtest/gtest.h>

#include "engine/maths/Ray2D.hpp"

namespace Engine {
namespace {

TEST(Plane, DistancesAndSides) {
  // The normal is shortened to length 1 before use; the distance is then -(1 × 2) = -2.
  Plane floor(Vector3(0, 5, 0), Vector3(0, 2, 0));
  EXPECT_EQ(Vector3::up, floor.normal());
  EXPECT_FLOAT_EQ(-2, floor.distance());
  EXPECT_FLOAT_EQ(3, floor.GetDistanceToPoint({7, 5, 1}));
  EXPECT_TRUE(floor.GetSide({0, 3, 0}));
  EXPECT_FALSE(floor.GetSide({0, 1, 0}));
  EXPECT_TRUE(floor.SameSide({0, 0, 0}, {5, -9, 5}));
  EXPECT_EQ(Vector3(7, 2, 1), floor.ClosestPointOnPlane({7, 5, 1}));
  EXPECT_FLOAT_EQ(-3, floor.flipped().GetDistanceToPoint({7, 5, 1}));
  Plane three({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
  EXPECT_EQ(Vector3::forward, three.normal());
}

TEST(Plane, Raycast) {
  Plane wall(Vector3::back, Vector3(0, 0, 10));
  float enter = -1;
  EXPECT_TRUE(wall.Raycast(Ray({0, 0, 0}, {0, 0, 1}), enter));
  EXPECT_FLOAT_EQ(10, enter);
  // The out value is written even when the cast fails: -10 says the plane lies behind the ray, and
  // 0 that they are parallel. Callers must go by the returned flag.
  EXPECT_FALSE(wall.Raycast(Ray({0, 0, 0}, {0, 0, -1}), enter));
  EXPECT_FLOAT_EQ(-10, enter);
  EXPECT_FALSE(wall.Raycast(Ray({0, 0, 0}, {1, 0, 0}), enter));
  EXPECT_FLOAT_EQ(0, enter);
}

TEST(Ray, DirectionIsNormalisedAndTextIsTwoDecimals) {
  Ray ray({1, 0, 0}, {0, 0, 5});
  EXPECT_EQ(Vector3::forward, ray.direction());
  EXPECT_EQ(Vector3(1, 0, 2), ray.GetPoint(2));
  EXPECT_EQ("Origin: (1.00, 0.00, 0.00), Dir: (0.00, 0.00, 1.00)", ray.ToString());
  Ray2D ray2({0, 0}, {3, 4});
  EXPECT_EQ(Vector2(0.6f, 0.8f), ray2.direction());
  // With a unit direction the argument is a length: 5 × (0.6, 0.8) = (3, 4).
  EXPECT_EQ(Vector2(3, 4), ray2.GetPoint(5));
  EXPECT_EQ("Origin: (0.00, 0.00), Dir: (0.60, 0.80)", ray2.ToString());
}

}  // namespace
}  // namespace Engine
