/*
 * Checks that the screen point a label gives for a link leads back to that same link, and that a
 * click aimed at a link by its id arrives as a pointer click on it. The fixture only makes the
 * label, so each test picks the canvas and camera it hangs from. The click test attaches a handler
 * that turns the click's position back into an id with the same lookup the other tests call
 * directly.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/cameras/Camera.hpp"
#include "engine/ui/EventHandlers.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/GraphicRaycaster.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RichTextLabel.hpp"
#include "tests/engine/ui/UiTestSupport.hpp"

namespace Engine {
namespace {

using UiTestSupport::MakeOverlayCanvas;
using UiTestSupport::MakeRect;

// Records the id of the link under every click on its label's object.
class LinkClicks : public Behaviour, public IPointerClickHandler {
 public:
  static constexpr std::string_view typeNamespace = "Tests", typeName = "LinkClicks";
  void OnPointerClick(PointerEventData& eventData) override {
    auto* label = GetComponent<RichTextLabel>();
    // The camera has to match the label's canvas: null, the default, suits the overlay canvas used
    // here.
    int32_t index = label->FindIntersectingLink(eventData.position, camera);
    // The -1 for no link is sorted out before the cast, since as a size_t it would become a huge
    // index.
    ids.push_back(index == -1 ? std::string("-") : label->links()[static_cast<size_t>(index)].id);
  }
  const Camera* camera = nullptr;
  std::vector<std::string> ids;
};

class RichTextLinkPointTests : public Testing::WorldTest {
 protected:
  RichTextLabel* MakeLabel(Transform* parent, const std::string& text) {
    // The expected coordinates in the tests rest on this 300 by 40 size and the font size 20, so
    // they change together.
    auto* label = MakeRect("Label", parent, {300, 40})->gameObject()->AddComponent<RichTextLabel>();
    label->set_fontSize(20);
    label->set_text(text);
    return label;
  }
};

TEST_F(RichTextLinkPointTests, EachShownLinkHasAPointThatFindsItAgain) {
  Canvas* canvas = MakeOverlayCanvas();
  RichTextLabel* label = MakeLabel(canvas->transform(), "Read <link=\"terms\">the terms</link> and <link='privacy'>more</link>");
  // The label spans x 490..790 and y 340..380; characters are 10 wide, lines 24 high from the top.
  ASSERT_EQ(label->GetLinkScreenPoint(0, nullptr), Vector2(490 + 10 * 5 + 5, 380 - 12));
  for (int32_t i = 0; i < 2; ++i)
    EXPECT_EQ(label->FindIntersectingLink(*label->GetLinkScreenPoint(i, nullptr), nullptr), i);
  // With two links the valid indexes are 0 and 1, so these are one past the end and one below the
  // start.
  EXPECT_FALSE(label->GetLinkScreenPoint(2, nullptr));
  EXPECT_FALSE(label->GetLinkScreenPoint(-1, nullptr));

  label->set_text("<link=\"empty\"></link>nothing shown");
  EXPECT_FALSE(label->GetLinkScreenPoint(0, nullptr)) << "a link without shown characters has no point";
}

TEST_F(RichTextLinkPointTests, OnACameraCanvasThePointIsSeenThroughItsCamera) {
  GameObject* cameraObject = GameObject::Create("Camera");
  auto* camera = cameraObject->AddComponent<Camera>();
  camera->set_orthographic(true);
  cameraObject->transform()->set_position({30, 0, -10});
  auto* canvas = GameObject::Create("Canvas")->AddComponent<Canvas>();
  canvas->set_renderMode(RenderMode::ScreenSpaceCamera);
  canvas->set_worldCamera(camera);
  canvas->set_planeDistance(5);
  // No frame is stepped in this test, so the canvas is brought up to date by hand before any point
  // is asked for.
  Canvas::ForceUpdateCanvases();
  RichTextLabel* label = MakeLabel(canvas->transform(), "Read <link=\"terms\">the terms</link>");
  std::optional<Vector2> point = label->GetLinkScreenPoint(0, camera);
  ASSERT_TRUE(point);
  // "Read " is five characters, so the link starts at 490 + 50 = 540 and its first character's
  // middle is at 545. The camera's offset of 30 does not show, as the canvas moves with its
  // camera.
  EXPECT_NEAR(point->x, 490 + 10 * 5 + 5, 1e-3f);
  EXPECT_NEAR(point->y, 380 - 12, 1e-3f);
  EXPECT_EQ(label->FindIntersectingLink(*point, camera), 0);
}

TEST_F(RichTextLinkPointTests, ClickLinkTapsTheLinkAndFailsForAMissingHiddenOrCoveredOne) {
  GameObject::Create("EventSystem")->AddComponent<EventSystem>();
  Canvas* canvas = MakeOverlayCanvas();
  canvas->gameObject()->AddComponent<GraphicRaycaster>();
  RichTextLabel* label = MakeLabel(canvas->transform(), "Read <link=\"terms\">the terms</link> and <link='privacy'>more</link>");
  auto* clicks = label->gameObject()->AddComponent<LinkClicks>();
  ClickLink(label, "privacy");
  ClickLink(label, "terms");
  // The ids come in the order of the clicks, not of the text.
  EXPECT_EQ(clicks->ids, (std::vector<std::string>{"privacy", "terms"}));

  // Runs ClickLink with its test failures caught instead of reported. The inner block matters: the
  // reporter's end puts normal reporting back before the caught failure is read.
  auto failureOf = [&](const char* id) {
    ::testing::TestPartResultArray failures;
    {
      ::testing::ScopedFakeTestPartResultReporter reporter(
          ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
      ClickLink(label, id);
    }
    // Any count but one gives a text that none of the searches below can find, so the expectation
    // fails.
    return failures.size() == 1 ? std::string(failures.GetTestPartResult(0).message()) : std::string("no single failure");
  };
  EXPECT_NE(failureOf("faq").find("has no link \"faq\""), std::string::npos);
  label->set_text("<link=\"empty\"></link>nothing shown");
  EXPECT_NE(failureOf("empty").find("is not shown"), std::string::npos);
  label->set_text("Read <link=\"terms\">the terms</link>");
  // The cover is a later sibling than the label and spans x 340..940 and y 260..460, which takes
  // in the link's point at (545, 368).
  MakeRect("Cover", canvas->transform(), {600, 200})->gameObject()->AddComponent<Image>();
  EXPECT_NE(failureOf("terms").find("reaches Cover"), std::string::npos);
  EXPECT_EQ(clicks->ids.size(), 2u) << "a failed ClickLink taps nothing";
}

}  // namespace
}  // namespace Engine
