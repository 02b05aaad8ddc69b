/*
 * Checks the typed position helpers: interpolation and stepping between points, conversion between
 * local and world space, and projection through cameras and into rectangles. The arithmetic cases
 * are plain tests, while those that need transforms or cameras run in a test world. World, local,
 * viewport and screen positions are separate types, so each expectation also pins which space a
 * conversion returns.
 */
#include "External/Services/Utils/Runtime/CoordinatesExts.hpp"

#include <gtest/gtest.h>

#include "engine/cameras/Camera.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/testing/WorldTest.hpp"
#include "engine/ui/RectTransform.hpp"

namespace {

using Engine::Vector2;
using Engine::Vector3;

TEST(CoordinatesExtsTests, LerpClampsAndMoveTowardsStepsOrArrives) {
  WorldPosition3D origin(0, 0, 0), target(3, 4, 0);
  // The distance is 5, so a step of 2 covers 2/5 of the way: (3, 4) × 0.4 = (1.2, 1.6). A step
  // that reaches the distance returns the target itself.
  EXPECT_TRUE(CoordinatesExts::MoveTowards(origin, target, 2).toVector() == Vector3(1.2f, 1.6f, 0));
  EXPECT_EQ(target, CoordinatesExts::MoveTowards(origin, target, 5));
  // A negative step moves away from the target: (3, 4) × -1/5 = (-0.6, -0.8).
  EXPECT_TRUE(CoordinatesExts::MoveTowards(origin, target, -1).toVector() == Vector3(-0.6f, -0.8f, 0));
  // With no distance to cover there is no direction either, so the target comes back even for a
  // negative step.
  EXPECT_EQ(target, CoordinatesExts::MoveTowards(target, target, -1));
  EXPECT_TRUE(CoordinatesExts::MoveTowards(LocalPosition2D(0, 0), {3, 4}, 2).toVector() == Vector2(1.2f, 1.6f));
  EXPECT_EQ(origin, CoordinatesExts::Lerp(origin, target, -1));
  EXPECT_EQ(target, CoordinatesExts::Lerp(origin, target, 2));
  EXPECT_EQ(WorldPosition2D(1.5f, 2), CoordinatesExts::Lerp(WorldPosition2D(0, 0), {3, 4}, 0.5f));
  EXPECT_EQ(LocalPosition3D(1, 1, 1), CoordinatesExts::Lerp(LocalPosition3D(0, 0, 0), {2, 2, 2}, 0.5f));
  EXPECT_EQ(WorldPosition2D(1, 2), CoordinatesExts::ToWorld_unsafe(LocalPosition2D(1, 2)));
  EXPECT_EQ(WorldPosition3D(1, 2, 3), CoordinatesExts::ToWorld_unsafe3D(LocalPosition2D(1, 2), 3));
}

class CoordinatesExtsWorldTest : public Engine::Testing::WorldTest {};

TEST_F(CoordinatesExtsWorldTest, TransformsConvertBetweenLocalAndWorld) {
  Engine::GameObject* parent = Engine::GameObject::Create("Parent");
  // Every expectation below follows from this offset and scale: local (1, 2, 3) doubles to (2, 4,
  // 6) and shifts by 10 to (12, 4, 6). The inverse subtracts first and then halves.
  parent->transform()->set_position({10, 0, 0});
  parent->transform()->set_localScale({2, 2, 2});
  Engine::GameObject* child = Engine::GameObject::Create("Child", parent->transform());
  child->transform()->set_localPosition({1, 2, 3});
  Engine::Handle<Engine::Transform> node = child->transform(), root = parent->transform();
  EXPECT_EQ(WorldPosition3D(12, 4, 6), CoordinatesExts::WorldPosition(node));
  EXPECT_EQ(LocalPosition3D(1, 2, 3), CoordinatesExts::LocalPosition(node));
  EXPECT_EQ(WorldPosition3D(12, 4, 6), CoordinatesExts::TransformPoint(root, LocalPosition3D(1, 2, 3)));
  // A 2D local point enters with z = 0, and the parent sits at z = 0, so the world z stays 0.
  EXPECT_EQ(WorldPosition3D(12, 4, 0), CoordinatesExts::TransformPoint(root, LocalPosition2D(1, 2)));
  EXPECT_EQ(LocalPosition3D(1, 2, 3), CoordinatesExts::InverseTransformPoint(root, WorldPosition3D(12, 4, 6)));
  EXPECT_EQ(LocalPosition2D(1, 2), CoordinatesExts::InverseTransformPoint(root, WorldPosition2D(12, 4)));
  EXPECT_THROW(CoordinatesExts::WorldPosition(Engine::Handle<Engine::Transform>()), Engine::MissingReferenceError);
}

TEST_F(CoordinatesExtsWorldTest, CamerasGiveViewportAndScreenPositions) {
  Engine::GameObject* object = Engine::GameObject::Create("Camera");
  object->transform()->set_position({0, 0, -10});
  auto* camera = object->AddComponent<Engine::Camera>();
  camera->set_orthographic(true);
  // The size is half the visible height, so y = 5 lies on the top edge: viewport y is 1. The
  // viewport z of 10 is the distance from the camera at z = -10.
  camera->set_orthographicSize(5);
  Engine::Handle<Engine::Camera> handle = camera;
  EXPECT_TRUE(CoordinatesExts::WorldToViewportPoint(handle, {0, 5, 0}).Equals(ViewportPosition({0.5f, 1, 10})));
  // The screen form drops the depth to 0, where the viewport form keeps it.
  EXPECT_TRUE(CoordinatesExts::WorldToScreenPoint(handle, {0, 5, 0}).Equals(ScreenspacePosition({640, 720, 0})));
  // Without a camera the point passes through unchanged except for z, which becomes 0.
  EXPECT_TRUE(CoordinatesExts::WorldToScreenPoint(nullptr, {12, 34, 5}).Equals(ScreenspacePosition({12, 34, 0})));
}

TEST_F(CoordinatesExtsWorldTest, ScreenPointsLandInTheRectanglesLocalSpaceOrAtZero) {
  auto* rect = Engine::GameObject::Create("Panel")->AddComponent<Engine::RectTransform>();
  rect->transform()->set_position({100, 50, 0});
  Engine::Handle<Engine::RectTransform> handle = rect;
  // With no camera, screen units are world units: (120, 60) - (100, 50) = (20, 10). The screen z
  // of 99 has no influence.
  EXPECT_EQ(LocalPosition2D(20, 10), CoordinatesExts::ScreenPointToLocalPointInRectangle(
                                         ScreenspacePosition({120, 60, 99}), handle, nullptr));
  // Turned edge-on, the rectangle's plane runs along the ray: the conversion fails.
  rect->transform()->set_eulerAngles({0, 90, 0});
  EXPECT_EQ(LocalPosition2D::zero, CoordinatesExts::ScreenPointToLocalPointInRectangle(
                                       ScreenspacePosition({120, 60, 0}), handle, nullptr));
}

}  // namespace
