#include <gtest/gtest.h>

#include "engine/cameras/Camera.hpp"
#include "engine/ui/RichTextLabel.hpp"
#include "tests/engine/ui/UiTestSupport.hpp"

namespace Engine {
namespace {

using UiTestSupport::MakeRect;

class RichTextLinkCameraTests : public Testing::WorldTest {
 protected:
  // An orthographic camera off the origin and a canvas drawn through it.
  Canvas* MakeCameraCanvas(const char* name) {
    GameObject* cameraObject = GameObject::Create("Camera");
    camera_ = cameraObject->AddComponent<Camera>();
    camera_->set_orthographic(true);
    cameraObject->transform()->set_position({30, 0, -10});
    auto* canvas = GameObject::Create(name)->AddComponent<Canvas>();
    canvas->set_renderMode(RenderMode::ScreenSpaceCamera);
    canvas->set_worldCamera(camera_);
    canvas->set_planeDistance(5);
    return canvas;
  }

  Camera* camera_ = nullptr;
};

// A camera canvas covers its camera's view, so the label sits where an overlay canvas would put it;
// its links are found through that camera, and not without one.
TEST_F(RichTextLinkCameraTests, LinksOnACameraCanvasAreHitThroughItsCamera) {
  Canvas* canvas = MakeCameraCanvas("Canvas");
  Camera* camera = camera_;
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

// The link's screen point is found back as that link, through the canvas's camera or none; a link
// out of range or cut off by the label's height has none.
TEST_F(RichTextLinkCameraTests, LinkScreenPointsAreFoundBackAsTheirLinks) {
  Canvas* cameraCanvas = MakeCameraCanvas("CameraCanvas");
  Camera* camera = camera_;
  auto* overlay = GameObject::Create("Overlay")->AddComponent<Canvas>();
  Canvas::ForceUpdateCanvases();
  for (auto [canvas, eye] : {std::pair<Canvas*, Camera*>{cameraCanvas, camera}, {overlay, nullptr}}) {
    RectTransform* rect = MakeRect("Label", canvas->transform(), {300, 24});
    rect->set_anchoredPosition({-40, 100});
    auto* label = rect->gameObject()->AddComponent<RichTextLabel>();
    label->set_fontSize(20);
    label->set_text("<link=\"a\">one</link> and <link=\"b\">two</link> then a long tail <link=\"c\">cut</link>");
    Canvas::ForceUpdateCanvases();
    for (int32_t i = 0; i < 2; ++i) {
      auto point = label->GetLinkScreenPoint(i, eye);
      ASSERT_TRUE(point.has_value()) << i;
      EXPECT_EQ(label->FindIntersectingLink(*point, eye), i) << i;
    }
    EXPECT_FALSE(label->GetLinkScreenPoint(2, eye).has_value()) << "the third link wraps below the label";
    EXPECT_FALSE(label->GetLinkScreenPoint(3, eye).has_value());
    EXPECT_FALSE(label->GetLinkScreenPoint(-1, eye).has_value());
  }
}

}  // namespace
}  // namespace Engine
