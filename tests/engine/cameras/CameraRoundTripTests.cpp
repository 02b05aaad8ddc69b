/*
 * Sends world points through a camera to the screen and back, and through viewport space and back,
 * and expects the starting point within 0.001. Cases combine both projections with moved and
 * rotated cameras and partial viewport rects. Since a round trip alone could hide two errors that
 * cancel out, the screen z is also checked separately against the geometry.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/cameras/Camera.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/testing/WorldTest.hpp"

namespace Engine {
namespace {

using CameraRoundTripTest = Testing::WorldTest;

// World → screen → world gives the point back for either projection, from any pose and viewport rect,
// and the screen z is the distance along the camera's forward.
TEST_F(CameraRoundTripTest, WorldToScreenToWorldGivesThePointBack) {
  // A depth of 0 means that no hand-worked value is given. The others come from cameras looking
  // along +z: a point at z 25 seen from z -10 has depth 35.
  struct Case {
    bool orthographic;
    Vector3 position, euler;
    Rect rect;
    Vector3 world;
    float depth;
  };
  const Case cases[] = {
      {true, {0, 0, -10}, {0, 0, 0}, Rect(0, 0, 1, 1), {3, -2, 0}, 10},
      {true, {5, 1, -4}, {0, 30, 0}, Rect(0.5f, 0, 0.5f, 1), {6, 2, 3}, 0},
      {true, {0, 0, 0}, {20, -40, 10}, Rect(0, 0.25f, 1, 0.5f), {-1, 4, 7}, 0},
      {false, {0, 0, -10}, {0, 0, 0}, Rect(0, 0, 1, 1), {3, -2, 0}, 10},
      {false, {0, 0, -10}, {0, 0, 0}, Rect(0, 0, 1, 1), {8, 5, 25}, 35},
      {false, {2, 3, -5}, {10, 45, 0}, Rect(0.25f, 0, 0.5f, 1), {4, 2, 6}, 0},
      {false, {0, 0, 0}, {-30, 0, 15}, Rect(0, 0, 1, 1), {1, 5, 9}, 0},
  };
  for (const Case& c : cases) {
    GameObject* object = GameObject::Create("Camera");
    object->transform()->set_position(c.position);
    object->transform()->set_eulerAngles(c.euler);
    auto* camera = object->AddComponent<Camera>();
    camera->set_orthographic(c.orthographic);
    camera->set_rect(c.rect);
    std::string what = std::string(c.orthographic ? "orthographic " : "perspective ") + c.world.ToString() +
                       " from " + c.position.ToString();
    Vector3 screen = camera->WorldToScreenPoint(c.world);
    Vector3 forward = object->transform()->forward();
    // Projecting the offset from the camera onto its forward gives the expected depth for rotated
    // poses too.
    EXPECT_NEAR(Vector3::Dot(c.world - c.position, forward), screen.z, 1e-3) << what;
    if (c.depth != 0) {
      EXPECT_NEAR(c.depth, screen.z, 1e-3) << what;
    }
    Vector3 back = camera->ScreenToWorldPoint(screen);
    EXPECT_NEAR(c.world.x, back.x, 1e-3) << what;
    EXPECT_NEAR(c.world.y, back.y, 1e-3) << what;
    EXPECT_NEAR(c.world.z, back.z, 1e-3) << what;
    Vector3 viaViewport = camera->ViewportToWorldPoint(camera->WorldToViewportPoint(c.world));
    EXPECT_NEAR(0, (viaViewport - c.world).magnitude(), 1e-3) << what;
    Object::DestroyImmediate(object);
  }
}

}  // namespace
}  // namespace Engine
