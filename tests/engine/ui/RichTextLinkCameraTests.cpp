#include <gtest/gtest.h>

#include "engine/cameras/Camera.hpp"
#include "engine/ui/RichTextLabel.hpp"
#include "tests/engine/ui/UiTestSupport.hpp"

namespace Engine {
namespace {

using UiTestSupport::MakeRect;

class RichTextLinkCameraTests : public Testing::WorldTest {};

// A camera canvas covers its camera's view, so the label sits where an overlay canvas would put it;
// its links are found through that camera, and not without one.
TEST_F(RichTextLinkCameraTests, LinksOnACameraCanvasAreHitThroughItsCamera) {
  GameObject* cameraObject = GameObject::Create("Camera");
  auto* camera = cameraObject->AddComponent<Camera>();
  camera->set_orthographic(true);
  cameraObject->transform()->set_position({30, 0, -10});
  auto* canvas = GameObject::Create("Canvas")->AddComponent<Canvas>();
  canvas->set_renderMode(RenderMode::ScreenSpaceCamera);
  canvas->set_worldCamera(camera);
  canvas->set_planeDistance(5);
  Canvas::ForceUpdateCanvases();
  EXPECT_EQ(RenderMode::ScreenSpaceCamera, canvas->effectiveMode());
  EXPECT_EQ(camera, canvas->eventCamera());
  auto* label = MakeRect("Label", canvas->transform(), {300, 40})->gameObject()->AddComponent<RichTextLabel>();
  label->set_fontSize(20);
  label->set_text("Read <link=\"terms\">the terms</link>");
  EXPECT_EQ(label->FindIntersectingLink({490 + 10 * 6 + 5, 370}, camera), 0);
  EXPECT_EQ(label->FindIntersectingLink({490 + 5, 370}, camera), -1);
  EXPECT_EQ(label->FindIntersectingLink({490 + 10 * 6 + 5, 370}, nullptr), -1);
}

}  // namespace
}  // namespace Engine
