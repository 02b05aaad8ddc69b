/*
 * Checks how box, circle, polygon and edge colliders turn their local sizes, offsets and points
 * into world shapes under moves, turns and scales. The shapes are observed from outside, through
 * bounds, point overlaps and rays, and a changed property must show in the next such call without
 * a Step. Input that gives no usable shape is covered too: the tests pin down which cases stay
 * silent, which warn on the console and which throw.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/console/ConsoleLevel.hpp"
#include "engine/core/Errors.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics2d/BoxCollider2D.hpp"
#include "engine/physics2d/CircleCollider2D.hpp"
#include "engine/physics2d/EdgeCollider2D.hpp"
#include "engine/physics2d/Physics2D.hpp"
#include "engine/physics2d/PolygonCollider2D.hpp"
#include "engine/testing/WorldTest.hpp"

namespace Engine {
namespace {

using ShapesTest = Testing::WorldTest;

// Compares x and y with a small tolerance, but z exactly: the centre takes the object's z
// unchanged, and a 2D shape has no depth whatever size.z the caller passes.
void ExpectBounds(const Collider2D& collider, Vector3 center, Vector3 size) {
  Bounds bounds = collider.bounds();
  EXPECT_NEAR(center.x, bounds.center().x, 1e-4f);
  EXPECT_NEAR(center.y, bounds.center().y, 1e-4f);
  EXPECT_EQ(center.z, bounds.center().z);
  EXPECT_NEAR(size.x, bounds.size().x, 1e-4f);
  EXPECT_NEAR(size.y, bounds.size().y, 1e-4f);
  EXPECT_EQ(0.0f, bounds.size().z);
}

TEST_F(ShapesTest, ABoxFollowsOffsetLossyScaleAndTheZTurn) {
  GameObject* parent = GameObject::Create("Parent");
  parent->transform()->set_localScale({2, 3, 1});
  GameObject* object = GameObject::Create("Box", parent->transform());
  object->transform()->set_localPosition({1, 1, 5});
  auto* box = object->AddComponent<BoxCollider2D>();
  box->set_size({2, 1});
  box->set_offset({1, 0});
  // Offset and size in local units, scaled (2, 3): centre x 2 + 2 × 1, y 3; 4 by 3 wide.
  ExpectBounds(*box, {4, 3, 5}, {4, 3, 0});

  // A quarter turn under the stretched parent: the lossy scale is (3, 2), the offset points up.
  object->transform()->set_localEulerAngles({0, 0, 90});
  // The box's own x axis now points up and is stretched by 3, its y axis by 2. The offset lifts
  // the centre from (2, 3) to (2, 6), and the size of 2 by 1 becomes 2 wide and 6 high.
  ExpectBounds(*box, {2, 6, 5}, {2, 6, 0});
  EXPECT_TRUE(box->OverlapPoint({2, 6.9f}));
  // This was the centre before the turn; the box now covers only x 1 to 3.
  EXPECT_FALSE(box->OverlapPoint({4, 3}));

  parent->transform()->set_localScale({-2, 3, 1});  // mirrored: the piece is turned round, not lost
  EXPECT_TRUE(box->OverlapPoint(Vector2(box->bounds().center())));
}

TEST_F(ShapesTest, ACircleGrowsWithTheLargerScale) {
  GameObject* object = GameObject::Create("Ball");
  object->transform()->set_position({1, 2, 0});
  object->transform()->set_localScale({1, -3, 1});
  auto* circle = object->AddComponent<CircleCollider2D>();
  EXPECT_EQ(0.5f, circle->radius());
  // The radius is scaled by the larger of |1| and |-3|, so 0.5 becomes 1.5 and the circle stays
  // round, 3 across.
  ExpectBounds(*circle, {1, 2, 0}, {3, 3, 0});
  circle->set_radius(1);
  circle->set_offset({0, 1});
  // The offset, unlike the radius, keeps the sign of the scale: y is 2 + 1 × -3 = -1. The radius
  // is 3, which puts the top at y = 2, just above the point tested below.
  ExpectBounds(*circle, {1, -1, 0}, {6, 6, 0});
  EXPECT_TRUE(circle->OverlapPoint({1, 1.9f}));
}

TEST_F(ShapesTest, ABoxOrCircleWithoutAreaHasNoShape) {
  GameObject* object = GameObject::Create("Flat");
  object->transform()->set_position({3, 4, 1});
  auto* box = object->AddComponent<BoxCollider2D>();
  box->set_size({0, 5});
  // Without a shape the bounds shrink to a point at the object's position.
  ExpectBounds(*box, {3, 4, 1}, {0, 0, 0});
  EXPECT_EQ(nullptr, Physics2D::OverlapPoint({3, 4}));
  box->set_size({1, 1});
  EXPECT_EQ(box, Physics2D::OverlapPoint({3, 4}));
  // A zero scale on one axis removes the area just as a zero size does.
  object->transform()->set_localScale({1, 0, 1});
  EXPECT_EQ(nullptr, Physics2D::OverlapPoint({3, 4}));
  // A box without area is accepted silently, whereas a polygon reports the pieces it leaves out.
  EXPECT_EQ(0, console().Count(ConsoleLevel::Warning));
}

TEST_F(ShapesTest, AConcavePolygonIsCutSoItsNotchStaysEmpty) {
  auto* polygon = GameObject::Create("L")->AddComponent<PolygonCollider2D>();
  EXPECT_EQ(4, polygon->GetTotalPointCount());  // the unit square
  // An L, clockwise, with a point on a straight side and a repeated point.
  polygon->set_points({{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0.5f}, {2, 0}, {2, 0}});
  EXPECT_TRUE(polygon->OverlapPoint({0.5f, 1.5f}));
  EXPECT_TRUE(polygon->OverlapPoint({1.5f, 0.5f}));
  // The notch lies within the polygon's bounds, so this fails if the L is filled out to its convex
  // outline.
  EXPECT_FALSE(polygon->OverlapPoint({1.5f, 1.5f}));
  ExpectBounds(*polygon, {1, 1, 0}, {2, 2, 0});
  // The repeated point and the one on a straight side are tolerated without a warning.
  EXPECT_EQ(0, console().Count(ConsoleLevel::Warning));
}

TEST_F(ShapesTest, PathsAreSeparatePolygonsAndIndexedSafely) {
  auto* polygon = GameObject::Create("Two")->AddComponent<PolygonCollider2D>();
  // Raising the count keeps path 0, the default unit square, which is why (0, 0) is still inside
  // below.
  polygon->set_pathCount(2);
  polygon->SetPath(1, {{5, 0}, {6, 0}, {6, 1}});
  EXPECT_EQ(2, polygon->pathCount());
  EXPECT_EQ(3u, polygon->GetPath(1).size());
  EXPECT_TRUE(polygon->OverlapPoint({0, 0}));
  EXPECT_TRUE(polygon->OverlapPoint({5.9f, 0.1f}));
  // Valid indices run from 0 to the count less one, for reading and writing alike.
  EXPECT_THROW(polygon->GetPath(2), OutOfRangeError);
  EXPECT_THROW(polygon->SetPath(-1, {}), OutOfRangeError);
  // The expected error is announced before the call that logs it. A negative count is refused and
  // the two paths stay.
  ExpectConsoleError("path count cannot be negative");
  polygon->set_pathCount(-1);
  EXPECT_EQ(2, polygon->pathCount());
  // Setting the points replaces all paths with a single one, so the triangle at x = 5 disappears.
  polygon->set_points({{0, 0}, {1, 0}, {0, 1}});
  EXPECT_EQ(1, polygon->pathCount());
  EXPECT_FALSE(polygon->OverlapPoint({5.9f, 0.1f}));
}

TEST_F(ShapesTest, PiecesTooSmallOrACrossingPathAreLeftOutWithOneWarning) {
  auto* polygon = GameObject::Create("Crumbs")->AddComponent<PolygonCollider2D>();
  polygon->set_pathCount(2);
  polygon->SetPath(0, {{0, 0}, {0.001f, 0}, {0, 0.001f}});  // sides under 0.0025
  polygon->SetPath(1, {{10, 0}, {11, 0}, {11, 1}, {10, 1}});
  // The tiny path is dropped by itself; the square in the other path still works.
  EXPECT_TRUE(polygon->OverlapPoint({10.5f, 0.5f}));
  polygon->transform()->set_position({0, 0, 1});  // a move builds nothing anew and warns no more
  EXPECT_TRUE(polygon->OverlapPoint({10.5f, 0.5f}));
  EXPECT_EQ(1, console().Count(ConsoleLevel::Warning));
  EXPECT_TRUE(console().Contains(ConsoleLevel::Warning, "\"Crumbs\" has 1 piece(s) too small or too thin"));

  polygon->set_points({{0, 0}, {2, 2}, {2, 0}, {0, 2}});  // a bow tie
  // The result is not needed: asking for the bounds makes the collider build its shape, so the bow
  // tie gets its warning before SetPath replaces it.
  polygon->bounds();
  std::vector<Vector2> circle(PolygonCollider2D::kMostPathPoints + 1);  // too long to cut
  for (size_t i = 0; i < circle.size(); ++i) {
    // Spaces the points evenly round the unit circle, anticlockwise.
    float angle = 6.2831853f * static_cast<float>(i) / static_cast<float>(circle.size());
    circle[i] = {std::cos(angle), std::sin(angle)};
  }
  polygon->SetPath(0, circle);
  // The path is one point over the limit and is left out whole, so the circle's inside is empty.
  EXPECT_EQ(nullptr, Physics2D::OverlapPoint({0.5f, 0}));
  // One point fewer is exactly the limit, which is still accepted; the closing side just spans a
  // slightly wider gap.
  circle.pop_back();
  polygon->SetPath(0, circle);
  EXPECT_EQ(polygon, Physics2D::OverlapPoint({0.5f, 0}));
  EXPECT_TRUE(console().Contains(ConsoleLevel::Warning, "\"Crumbs\" has 1 path(s) of more than 1000 points"));
  EXPECT_TRUE(
      console().Contains(ConsoleLevel::Warning, "\"Crumbs\" has 1 path(s) that cross themselves or enclose no area"));
}

TEST_F(ShapesTest, AnEdgeIsHitFromBothSidesButHasNoInside) {
  auto* edge = GameObject::Create("Rail")->AddComponent<EdgeCollider2D>();
  edge->set_points({{-1, 0}, {1, 0}, {1, 1}});
  EXPECT_EQ(2, edge->edgeCount());
  ExpectBounds(*edge, {0, 0.5f, 0}, {2, 1, 0});
  // The point lies right on the line, yet an edge encloses nothing, so no point overlaps it.
  EXPECT_FALSE(edge->OverlapPoint({0, 0}));
  EXPECT_NEAR(2, Physics2D::Raycast({0, 2}, Vector2::down).distance(), 1e-5f);
  EXPECT_NEAR(2, Physics2D::Raycast({0, -2}, Vector2::up).distance(), 1e-5f);
  // The upright edge at x = 1 is hit from its right side, 1 away from the start at x = 2.
  EXPECT_NEAR(1, Physics2D::Raycast({2, 0.5f}, Vector2::left).distance(), 1e-5f);
}

}  // namespace
}  // namespace Engine
