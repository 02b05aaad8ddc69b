/*
 * Checks the Camera component against values worked out by hand for a screen of 1280 x 720 pixels.
 * The conversions between world, screen and viewport space are tested for both projections, with
 * the third coordinate carrying the distance in front of the camera. Other tests cover the choice
 * of the main camera, loading from a template, rendering into a texture, and how pixel sizes and
 * aspect follow from the rect and the target.
 */
#include "engine/cameras/Camera.hpp"

#include <gtest/gtest.h>

#include "engine/cameras/CameraModule.hpp"
#include "engine/cameras/RectTransformUtility.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/scenes/Content.hpp"
#include "engine/scenes/Instantiate.hpp"
#include "engine/scenes/Resources.hpp"
#include "engine/testing/WorldTest.hpp"

namespace Engine {
namespace {

using CameraTest = Testing::WorldTest;

// Builds an orthographic camera whose default position is 10 units behind the origin, looking
// along +z, so world points at z 0 have a screen z of 10.
Camera* MakeCamera(std::string name, float size, Vector3 position = {0, 0, -10}) {
  GameObject* object = GameObject::Create(std::move(name));
  object->transform()->set_position(position);
  auto* camera = object->AddComponent<Camera>();
  camera->set_orthographic(true);
  camera->set_orthographicSize(size);
  return camera;
}

// Allows 0.001 per component, as the conversions go through float arithmetic. The expected value
// comes first.
void ExpectNear(Vector3 expected, Vector3 actual, const std::string& what) {
  EXPECT_NEAR(expected.x, actual.x, 1e-3) << what;
  EXPECT_NEAR(expected.y, actual.y, 1e-3) << what;
  EXPECT_NEAR(expected.z, actual.z, 1e-3) << what;
}

TEST_F(CameraTest, WorldScreenAndViewportRoundTrips) {
  // A rect covering the right half is 640 x 720 pixels, so its aspect is 8:9 and its centre lies
  // at x 640 + 320 = 960. Size 5 then sees 5 x 8/9 = 4.44 units to the side, which lands on x
  // 1280.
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
    // The viewport point has no hand-worked value. It must agree with the one made from the screen
    // point, and then lead back to both known points.
    Vector3 viewport = camera->WorldToViewportPoint(c.world);
    ExpectNear(viewport, camera->ScreenToViewportPoint(c.screen), what);
    ExpectNear(c.screen, camera->ViewportToScreenPoint(viewport), what);
    ExpectNear(c.world, camera->ViewportToWorldPoint(viewport), what);
    Object::DestroyImmediate(camera->gameObject());
  }
}

TEST_F(CameraTest, AnOrthographicRayStartsOnTheNearPlaneAlongTheForward) {
  Camera* camera = MakeCamera("Camera", 5);
  // The top right pixel lies 8.89 units right and 5 up. The near plane is 0.3 in front of the
  // camera, so the ray starts at z -10 + 0.3 = -9.7.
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
  // Enabling it again gives it back its place, so the choice does not depend on which camera was
  // enabled last.
  first->set_enabled(true);
  EXPECT_EQ(first, Camera::main());
  first->gameObject()->SetActive(false);
  EXPECT_EQ(second, Camera::main());
  // The untagged camera was made first, so creation order would list it first; its depth of 5
  // moves it behind the other. The camera on the inactive object is left out.
  untagged->set_depth(5);
  EXPECT_EQ((std::vector<Camera*>{second, untagged}), Camera::allCameras());
}

TEST_F(CameraTest, TemplatesStoreCamerasWithTheirSettings) {
  // Done before the template is loaded, as the template names its component types only by text.
  RegisterCameraModule(world());
  Content::current().AddFile("Resources/Rig.template.json", R"({"format": 1, "objects": [
    {"id": 1, "name": "Rig", "tag": "MainCamera", "components": [
      {"id": 2, "type": "Camera", "fields": {"m_Orthographic": true, "m_OrthographicSize": 3.5, "m_Depth": -1,
        "m_NormalizedViewPortRect": {"x": 0, "y": 0, "width": 0.5, "height": 1}, "m_ClearFlags": 2,
        "m_BackGroundColor": {"r": 0, "g": 0, "b": 1, "a": 1}, "m_CullingMask": 5}},
      {"id": 3, "type": "SpriteRenderer"}]}]})");
  auto* rig = Instantiate(Resources::Load<GameObject>("Rig"));
  auto* camera = rig->GetComponent<Camera>();
  ASSERT_NE(nullptr, camera);
  EXPECT_TRUE(camera->orthographic());
  EXPECT_FLOAT_EQ(3.5f, camera->orthographicSize());
  EXPECT_FLOAT_EQ(-1, camera->depth());
  EXPECT_EQ(Rect(0, 0, 0.5f, 1), camera->rect());
  EXPECT_EQ(CameraClearFlags::SolidColor, camera->clearFlags());
  EXPECT_EQ(Color::blue, camera->backgroundColor());
  EXPECT_EQ(5, camera->cullingMask());
  // The tag comes from the template too, and the main camera must be the instance, not the camera
  // inside the loaded template.
  EXPECT_EQ(camera, Camera::main());
}

TEST_F(CameraTest, RenderFillsTheTargetWithTheBackgroundColourEachFrameOrWhenAsked) {
  Camera* camera = MakeCamera("Camera", 5);
  RenderTexture* target = RenderTexture::New(8, 4);
  camera->set_targetTexture(target);
  camera->set_clearFlags(CameraClearFlags::SolidColor);
  camera->set_backgroundColor(Color::green);
  EXPECT_EQ(8, camera->pixelWidth());
  EXPECT_FLOAT_EQ(2, camera->aspect());
  camera->set_enabled(false);
  Step();
  EXPECT_FALSE(target->IsCreated()) << "a disabled camera renders only when asked";
  // An explicit call renders although the camera is disabled, and it creates the target on first
  // use. It fills all 8 x 4 pixels with green, which the second half of the test relies on.
  camera->Render();
  EXPECT_TRUE(target->IsCreated());
  EXPECT_EQ(Color32(0, 255, 0, 255), target->GetPixel32(7, 3));

  camera->set_enabled(true);
  // Half of 8 pixels is 4, so columns 0 to 3 turn red and column 4 keeps the green of the earlier
  // render. The count of 2 is one render on request and one from the step.
  camera->set_rect(Rect(0, 0, 0.5f, 1));
  camera->set_backgroundColor(Color::red);
  Step();
  EXPECT_EQ(2, camera->renderCount());
  EXPECT_EQ(Color32(255, 0, 0, 255), target->GetPixel32(3, 3));
  EXPECT_EQ(Color32(0, 255, 0, 255), target->GetPixel32(4, 3)) << "outside its rect";
}

TEST_F(CameraTest, PerspectiveConversionsScaleWithDistance) {
  GameObject* object = GameObject::Create("Camera");
  object->transform()->set_position({0, 0, -10});
  auto* camera = object->AddComponent<Camera>();
  camera->set_fieldOfView(90);
  // At distance 10 a 90 degree view sees 10 units up and 10 x 16/9 across.
  ExpectNear({1280, 720, 10}, camera->WorldToScreenPoint({10 * 16.0f / 9, 10, 0}), "far corner");
  // Twice the distance with twice the offset must hit the same pixel, with only the screen z
  // changing.
  ExpectNear({1280, 720, 20}, camera->WorldToScreenPoint({20 * 16.0f / 9, 20, 10}), "twice as far");
  ExpectNear({10 * 16.0f / 9, 10, 0}, camera->ScreenToWorldPoint({1280, 720, 10}), "back");
  // The top centre pixel lies 45 degrees above the forward, so on the near plane at 0.3 the ray is
  // also 0.3 up. Its direction has equal y and z parts.
  Ray ray = camera->ScreenPointToRay({640, 720, 0});
  ExpectNear({0, 0.3f, -9.7f}, ray.origin(), "origin on the near plane");
  ExpectNear(Vector3(0, 1, 1).normalized(), ray.direction(), "away from the camera");
}

TEST_F(CameraTest, ARotatedCameraConvertsInItsOwnFrame) {
  Camera* camera = MakeCamera("Camera", 5, {0, 0, 0});
  camera->transform()->set_eulerAngles({0, 90, 0});  // looking along +x
  // With the forward along +x, the world x of 4 becomes the depth, and a height of 5 at size 5
  // reaches the top edge.
  ExpectNear({640, 360, 4}, camera->WorldToScreenPoint({4, 0, 0}), "ahead");
  ExpectNear({640, 720, 4}, camera->WorldToScreenPoint({4, 5, 0}), "above");
  ExpectNear({1, 0, 0}, camera->ViewportPointToRay({0.5f, 0.5f, 0}).direction(), "forward");
  ExpectNear({4, 5, 0}, camera->worldToCameraMatrix().inverse().MultiplyPoint3x4(
                            camera->worldToCameraMatrix().MultiplyPoint3x4({4, 5, 0})), "matrix round trip");
  ExpectNear({0, 0, -4}, camera->worldToCameraMatrix().MultiplyPoint3x4({4, 0, 0}), "camera space looks along -z");
}

TEST_F(CameraTest, PixelsComeFromTheTargetTextureOrTheScreen) {
  Camera* camera = MakeCamera("Camera", 5);
  camera->set_rect(Rect(0.25f, 0, 0.5f, 0.5f));
  EXPECT_EQ(Rect(320, 0, 640, 360), camera->pixelRect());
  camera->set_targetTexture(RenderTexture::New(100, 50));
  EXPECT_EQ(Rect(25, 0, 50, 25), camera->pixelRect());
  // Setting pixels writes back the normalized rect: 100 of 100 wide and 25 of 50 high give 1 and
  // 0.5. The aspect becomes 100 / 25 = 4, until set_aspect overrides it and ResetAspect brings it
  // back.
  camera->set_pixelRect(Rect(0, 0, 100, 25));
  EXPECT_EQ(Rect(0, 0, 1, 0.5f), camera->rect());
  EXPECT_FLOAT_EQ(4, camera->aspect());
  camera->set_aspect(1);
  EXPECT_FLOAT_EQ(1, camera->aspect());
  camera->ResetAspect();
  EXPECT_FLOAT_EQ(4, camera->aspect());
}

TEST_F(CameraTest, PixelSizesRoundHalfToEven) {
  Camera* camera = MakeCamera("Camera", 5);
  camera->set_targetTexture(RenderTexture::New(10, 6));
  struct Case {
    float width, height;
    int32_t pixelWidth, pixelHeight;
  };
  // 2.5 × 4.5 pixels and 7.5 × 1.5 pixels.
  for (Case c : {Case{0.25f, 0.75f, 2, 4}, Case{0.75f, 0.25f, 8, 2}}) {
    // The target is 10 x 6. The first case rounds 2.5 to 2 and 4.5 to 4, where rounding halves up
    // would give 3 and 5; the second takes 7.5 to 8 and 1.5 to 2, where cutting off would give 7
    // and 1.
    camera->set_rect(Rect(0, 0, c.width, c.height));
    EXPECT_EQ(c.pixelWidth, camera->pixelWidth()) << camera->pixelRect().ToString();
    EXPECT_EQ(c.pixelHeight, camera->pixelHeight()) << camera->pixelRect().ToString();
  }
}

TEST_F(CameraTest, RectTransformUtilityPlacesWorldPointsOnTheScreen) {
  Camera* camera = MakeCamera("Camera", 5);
  EXPECT_EQ(Vector2(640, 360), RectTransformUtility::WorldToScreenPoint(camera, {0, 0, 0}));
  // Without a camera the point is taken as being in screen space already: x and y pass through and
  // z is dropped.
  EXPECT_EQ(Vector2(12, 34), RectTransformUtility::WorldToScreenPoint(nullptr, {12, 34, 5}));
}

}  // namespace
}  // namespace Engine
