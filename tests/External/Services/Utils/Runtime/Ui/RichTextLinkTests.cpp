/*
 * Taps on rich text labels and checks what two components make of the link under the pointer: one
 * passes the link's id to subscribers and logs it, the other opens the id as a URL. The fixture
 * puts an event system, a canvas with a raycaster and one label into the world, and a tap is aimed
 * at the screen position of a single visible character. Results are read from the subscriber's
 * list, the console and the list of opened URLs. A camera, where given, has to exist before the
 * label whose canvas it shows.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "External/Services/Utils/Runtime/Ui/RichTextLinkHandler.hpp"
#include "External/Services/Utils/Runtime/Ui/RichTextOpenWebLinks.hpp"
#include "engine/cameras/Camera.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/testing/WorldTest.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/GraphicRaycaster.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/RichTextLabel.hpp"

namespace {

using namespace Engine;
using Fablet::engine::Components::RichTextOpenWebLinks;

// The label's rect spans x 490..790 and y 340..380 on the screen; characters are 10 wide.
constexpr float kRow = 360;
// Gives the middle of a character cell, counting visible characters from 0 and leaving the tags
// out: At(6) is x 490 + 60 + 5 = 555.
constexpr Vector2 At(int32_t character) { return {490 + 10.0f * static_cast<float>(character) + 5, kRow}; }

class RichTextLinkTest : public Testing::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
  }
  // A canvas (seen through the camera when one is given) holding a 300 × 40 label at its centre.
  RichTextLabel* MakeLabel(const std::string& text, Camera* camera = nullptr) {
    GameObject* canvasObject = GameObject::Create("Canvas");
    auto* canvas = canvasObject->AddComponent<Canvas>();
    canvasObject->AddComponent<GraphicRaycaster>();
    if (camera) {
      canvas->set_renderMode(RenderMode::ScreenSpaceCamera);
      canvas->set_worldCamera(camera);
      canvas->set_planeDistance(5);
    }
    auto* rect = GameObject::Create("Label", canvasObject->transform())->AddComponent<RectTransform>();
    // At 10 per character the row holds 30; the longest text used here shows 23, so it stays on
    // the one line that At aims at.
    rect->set_sizeDelta({300, 40});
    auto* label = rect->gameObject()->AddComponent<RichTextLabel>();
    label->set_fontSize(20);
    label->set_text(text);
    return label;
  }
  static Camera* MakeCamera(const char* name, Vector3 at, float depth = 0) {
    GameObject* object = GameObject::Create(name);
    auto* camera = object->AddComponent<Camera>();
    camera->set_orthographic(true);
    camera->set_depth(depth);
    object->transform()->set_position(at);
    return camera;
  }
};

// The visible text is "Read the terms and more", so "the terms" covers characters 5 to 13 and
// "more" covers 19 to 22. Both quote styles around the id have to be understood.
TEST_F(RichTextLinkTest, AClickOnALinkPushesItsIdThenLogsIt) {
  MakeCamera("Far", {100, 0, -10}, -1);  // listed first, but its view misses the label
  Camera* near = MakeCamera("Near", {0, 0, -10});
  RichTextLabel* label = MakeLabel("Read <link=\"terms\">the terms</link> and <link='privacy'>more</link>", near);
  auto* handler = label->gameObject()->AddComponent<RichTextLinkHandler>();
  std::vector<std::string> clicked;
  auto subscription = handler->onLinkClicked().Subscribe([&](const std::string& id) {
    // Checked inside the callback, this pins the order: subscribers run before the log line is
    // written.
    EXPECT_FALSE(console().Contains(ConsoleLevel::Log, "Link clicked: " + id));
    clicked.push_back(id);
  });
  Tap(At(6));
  EXPECT_EQ((std::vector<std::string>{"terms"}), clicked);
  EXPECT_TRUE(console().Contains(ConsoleLevel::Log, "Link clicked: terms"));
  Tap(At(1));   // plain text
  Tap(At(14));  // between the links
  EXPECT_EQ(1u, clicked.size());
  near->set_enabled(false);  // the camera chosen at the first click stays
  Tap(At(20));
  EXPECT_EQ((std::vector<std::string>{"terms", "privacy"}), clicked);
  subscription->Dispose();
}

// The visible text is "web bad m": the links cover characters 0 to 2, 4 to 6, and 8. The scheme is
// compared without regard to case, and the URL is opened exactly as written, capitals included.
TEST_F(RichTextLinkTest, WebLinksOpenDirectlyAndOtherSchemesAreRefused) {
  RichTextLabel* label = MakeLabel("<link=\"https://example.com/a\">web</link> "
                                   "<link=\"javascript:alert(1)\">bad</link> <link=\"MAILTO:kids@example.com\">m</link>");
  auto* opener = label->gameObject()->AddComponent<RichTextOpenWebLinks>();
  opener->set_text(label);
  Tap(At(1));
  Tap(At(5));
  Tap(At(3));  // beside the links
  Tap(At(8));
  EXPECT_EQ((std::vector<std::string>{"https://example.com/a", "MAILTO:kids@example.com"}), openedURLs().values());
  EXPECT_TRUE(console().Contains(ConsoleLevel::Warning, "javascript:alert(1)"));
}

TEST_F(RichTextLinkTest, WebLinksOnACameraCanvasUseItsCameraOrTheGivenOne) {
  Camera* camera = MakeCamera("Camera", {0, 0, -10});
  RichTextLabel* label = MakeLabel("<link=\"https://example.com/a\">web</link>", camera);
  auto* opener = label->gameObject()->AddComponent<RichTextOpenWebLinks>();
  opener->set_text(label);
  Tap(At(1));
  // The second label takes the same place on the screen, so the first canvas is switched off to
  // keep it from answering the next tap.
  label->transform()->parent()->gameObject()->SetActive(false);
  Camera* other = MakeCamera("Other", {500, 0, -10});
  RichTextLabel* second = MakeLabel("<link=\"http://example.com/b\">web</link>", camera);
  auto* explicitOpener = second->gameObject()->AddComponent<RichTextOpenWebLinks>();
  explicitOpener->set_text(second);
  explicitOpener->set_canvasCamera(other);  // a camera that does not see the label: no hit
  Tap(At(1));
  EXPECT_EQ((std::vector<std::string>{"https://example.com/a"}), openedURLs().values());
}

}  // namespace
