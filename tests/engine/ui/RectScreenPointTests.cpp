/*
 * Casts screen points onto a rectangle's plane, both through a camera and as an overlay with no
 * camera, and checks the local point and the answer returned.
 */
#include <gtest/gtest.h>

#include "engine/cameras/Camera.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/testing/WorldTest.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/RectTransformUtility.hpp"

namespace Engine {
namespace {

using RectScreenPointTest = Testing::WorldTest;

// Orthographic size 5 shows 10 units over 720 pixels, or 72 pixels per unit. The panel spans x
// -1..3 and y -2..2, so the centre pixel hits it, while pixel (0, 0) lands near (-8.9, -5),
// outside.
TEST_F(RectScreenPointTest, ScreenPointsMeetTheRectanglesPlaneThroughTheCamera) {
  GameObject* object = GameObject::Create("Camera");
  object->transform()->set_position({0, 0, -10});
  auto* camera = object->AddComponent<Camera>();
  camera->set_orthographic(true);
  camera->set_orthographicSize(5);
  auto* rect = GameObject::Create("Panel")->AddComponent<RectTransform>();
  rect->set_sizeDelta({4, 4});
  rect->transform()->set_position({1, 0, 0});

  // A start value that no correct answer matches, so a call that left it unwritten would be
  // noticed.
  Vector2 local(9, 9);
  // The screen centre sees the world origin, one unit left of the panel's centre.
  EXPECT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, {640, 360}, camera, local));
  EXPECT_TRUE(local == Vector2(-1, 0)) << local.ToString();
  EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(rect, {640, 360}, camera));
  EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(rect, {0, 0}, camera));
}

// A failed call must also overwrite the output with zero, so the point is reset to (9, 9) before
// the second attempt.
TEST_F(RectScreenPointTest, ARayThatMissesThePlaneAnswersFalseAndZero) {
  GameObject* object = GameObject::Create("Camera");
  object->transform()->set_position({0, 0, -10});
  auto* camera = object->AddComponent<Camera>();
  auto* rect = GameObject::Create("Panel")->AddComponent<RectTransform>();
  Vector2 local(9, 9);
  // Behind the camera.
  rect->transform()->set_position({0, 0, -20});
  EXPECT_FALSE(RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, {640, 360}, camera, local));
  EXPECT_TRUE(local.Equals(Vector2::zero));
  // Edge-on to an overlay ray.
  local = {9, 9};
  // Turned by 90 degrees about y, the panel's plane contains the z direction, so an overlay ray
  // running along z is parallel to it.
  rect->transform()->set_eulerAngles({0, 90, 0});
  EXPECT_FALSE(RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, {640, 360}, nullptr, local));
  EXPECT_TRUE(local.Equals(Vector2::zero));
}

}  // namespace
}  // namespace Engine
