#include "engine/cameras/Camera.hpp"

#include <gtest/gtest.h>

#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/testing/WorldTest.hpp"

namespace Engine {
namespace {

using CameraTest = Testing::WorldTest;

Camera* MakeCamera(std::string name, float size, Vector3 position = {0, 0, -10}) {
  GameObject* object = GameObject::Create(std::move(name));
  object->transform()->set_position(position);
  auto* camera = object->AddComponent<Camera>();
  camera->set_orthographic(true);
  camera->set_orthographicSize(size);
  return camera;
}

void ExpectNear(Vector3 expected, Vector3 actual, const std::string& what) {
  EXPECT_NEAR(expected.x, actual.x, 1e-3) << what;
  EXPECT_NEAR(expected.y, actual.y, 1e-3) << what;
  EXPECT_NEAR(expected.z, actual.z, 1e-3) << what;
}

TEST_F(CameraTest, WorldScreenAndViewportRoundTrips) {
  struct Case {
    float size;
    Rect rect;
    Vector3 world, screen;
  };
  // 1280 x 720 screen: aspect 16:9; size 5 sees 8.89 x 5 units either side of the centre.
  const Case cases[] = {
      {5, Rect(0, 0, 1, 1), {0, 0, 0}, {640, 360, 10}},
      {5, Rect(0, 0, 1, 1), {0, 5, 0}, {640, 720, 10}},
      {10, Rect(0, 0, 1, 1), {0, 5, 0}, {640, 540, 10}},
      {10, Rect(0, 0, 1, 1), {-10 * 16.0f / 9, -10, 0}, {0, 0, 10}},
      {5, Rect(0.5f, 0, 0.5f, 1), {0, 0, 0}, {960, 360, 10}},
      {5, Rect(0.5f, 0, 0.5f, 1), {5 * 8.0f / 9, 5, 0}, {1280, 720, 10}},
  };
  for (const Case& c : cases) {
    Camera* camera = MakeCamera("Camera", c.size);
    camera->set_rect(c.rect);
    std::string what = c.world.ToString() + " size " + std::to_string(c.size);
    ExpectNear(c.screen, camera->WorldToScreenPoint(c.world), what);
    ExpectNear(c.world, camera->ScreenToWorldPoint(c.screen), what);
    Vector3 viewport = camera->WorldToViewportPoint(c.world);
    ExpectNear(viewport, camera->ScreenToViewportPoint(c.screen), what);
    ExpectNear(c.screen, camera->ViewportToScreenPoint(viewport), what);
    ExpectNear(c.world, camera->ViewportToWorldPoint(viewport), what);
    Object::DestroyImmediate(camera->gameObject());
  }
}

TEST_F(CameraTest, AnOrthographicRayStartsOnTheNearPlaneAlongTheForward) {
  Camera* camera = MakeCamera("Camera", 5);
  Ray ray = camera->ScreenPointToRay({1280, 720, 0});
  ExpectNear({5 * 16.0f / 9, 5, -9.7f}, ray.origin(), "origin");
  ExpectNear({0, 0, 1}, ray.direction(), "direction");
}

TEST_F(CameraTest, MainIsTheFirstEnabledMainCameraById) {
  EXPECT_EQ(nullptr, Camera::main());
  Camera* untagged = MakeCamera("Untagged", 5);
  Camera* first = MakeCamera("First", 5);
  Camera* second = MakeCamera("Second", 5);
  first->gameObject()->set_tag("MainCamera");
  second->gameObject()->set_tag("MainCamera");
  EXPECT_EQ(first, Camera::main());
  first->set_enabled(false);
  EXPECT_EQ(second, Camera::main());
  first->set_enabled(true);
  EXPECT_EQ(first, Camera::main());
  first->gameObject()->SetActive(false);
  EXPECT_EQ(second, Camera::main());
  untagged->set_depth(5);
  EXPECT_EQ((std::vector<Camera*>{second, untagged}), Camera::allCameras());
}

TEST_F(CameraTest, RenderFillsTheTargetWithTheBackgroundColour) {
  Camera* camera = MakeCamera("Camera", 5);
  RenderTexture* target = RenderTexture::New(8, 4);
  camera->set_targetTexture(target);
  camera->set_clearFlags(CameraClearFlags::SolidColor);
  camera->set_backgroundColor(Color::green);
  EXPECT_EQ(8, camera->pixelWidth());
  EXPECT_FLOAT_EQ(2, camera->aspect());
  camera->Render();
  EXPECT_TRUE(target->IsCreated());
  EXPECT_EQ(Color32(0, 255, 0, 255), target->GetPixel32(7, 3));
}

}  // namespace
}  // namespace Engine
