/*
 * Plays input scripts against a small canvas and checks which buttons and links get clicked, on
 * which frame, and with what message a script fails. Button listeners and a link probe write to
 * two records, which the tests compare after stepping the world. A script's failure quits the
 * world, so a test that goes on afterwards must relaunch and build the scene again. The last test
 * skips scripts and calls the link click helper directly.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.hpp"
#include "engine/input/InputScript.hpp"
#include "engine/testing/SceneBuilder.hpp"
#include "engine/testing/WorldTest.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/EventHandlers.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/GraphicRaycaster.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/RichTextLabel.hpp"
#include "engine/ui/Text.hpp"

namespace Engine {
namespace {

using Lines = std::vector<std::string>;

// The links clicked, outliving the World, which a quit tears down.
Lines& ClickedLinks() {
  // Being static, the list also carries over from one test to the next, so BuildScene empties it.
  static Lines links;
  return links;
}

// Notes the id of the label's link each click lands on, as a link handler would find it.
class LinkProbe : public Behaviour, public IPointerClickHandler {
 public:
  static constexpr std::string_view typeNamespace = "Tests", typeName = "LinkProbe";
  void OnPointerClick(PointerEventData& e) override {
    auto* label = GetComponent<RichTextLabel>();
    // The canvas is an overlay, so the lookup takes no camera.
    int32_t index = label->FindIntersectingLink(e.position, nullptr);
    ClickedLinks().push_back(index < 0 ? "none" : label->links()[static_cast<size_t>(index)].id);
  }
};

std::function<void(RectTransform&)> Placed(Vector2 size, Vector2 at) {
  // The values are captured by copy, because the parameters are gone by the time the returned
  // function runs.
  return [=](RectTransform& r) {
    r.set_sizeDelta(size);
    r.set_anchoredPosition(at);
  };
}

// An overlay canvas with two buttons, a label with two links, a question text and a cover, off at
// first, over everything.
class UiScriptStepTests : public Testing::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    BuildScene();
  }

  // Also called after each Relaunch: it empties both records and points label_ and cover_ at the
  // new world's objects, as the old ones no longer hold.
  void BuildScene() {
    clicks_.clear();
    ClickedLinks().clear();
    Testing::SceneBuilder b;
    b.Object("EventSystem").Add<EventSystem>();
    auto& canvas = b.Object("Canvas").Add<Canvas>().Add<GraphicRaycaster>();
    auto& play = canvas.Child("Play").Add<RectTransform>(Placed({200, 80}, {-300, 0})).Add<Image>().Add<Button>();
    auto& quit = canvas.Child("Quit").Add<RectTransform>(Placed({200, 80}, {300, 0})).Add<Image>().Add<Button>();
    auto& terms = canvas.Child("Terms")
                      .Add<RectTransform>(Placed({400, 40}, {0, -200}))
                      .Add<RichTextLabel>([](RichTextLabel& l) {
                        l.set_fontSize(20);
                        l.set_text("Read <link=\"terms\">the terms</link> and <link=\"privacy\">privacy</link>");
                      })
                      .Add<LinkProbe>();
    canvas.Child("Question").Add<RectTransform>(Placed({200, 40}, {0, 200})).Add<Text>([](Text& t) {
      t.set_text("3 + 4");
    });
    // As the last child it lies above its siblings, and its size reaches past the screen on all
    // sides, so once active it takes every tap.
    auto& cover = canvas.Child("Cover").Add<RectTransform>(Placed({2000, 2000}, {})).Add<Image>().Inactive();
    b.Build();
    // Each entry starts with the frame number, which lets a test check when a click landed and not
    // just that it did.
    play.component<Button>()->onClick().AddListener(
        [this] { clicks_.push_back(std::to_string(Time::frameCount()) + " Play"); });
    quit.component<Button>()->onClick().AddListener(
        [this] { clicks_.push_back(std::to_string(Time::frameCount()) + " Quit"); });
    label_ = terms.component<RichTextLabel>();
    cover_ = cover.gameObject();
  }

  // Steps until the world quits or the frames run out. The default of 600 lies above the 500
  // frames a waiting click is given, so a timeout shows up as the script's failure before this
  // loop gives up. A script that could not be started comes back null without a step.
  std::shared_ptr<InputScript> PlayUntilQuit(std::string_view text, int32_t frames = 600) {
    auto script = PlayScript(text);
    for (int32_t i = 0; script && i < frames && !world().hasQuit(); ++i) Step();
    return script;
  }

  Lines clicks_;
  RichTextLabel* label_ = nullptr;
  GameObject* cover_ = nullptr;
};

TEST_F(UiScriptStepTests, ClicksTapWhatTheirPathsName) {
  // Each tap takes two frames, down and up: Play on 1 and 2, the link on 3 and 4. On frame 5 the
  // first when-text finds "3 + 4" instead of "3 + 5" and is passed over, so the second starts on
  // that same frame and lifts from Play on 6 and from Quit on 8.
  auto script = PlayUntilQuit(
      "click Canvas/Play\n"
      "click-link Canvas/Terms privacy\n"
      "when-text Canvas/Question \"3 + 5\" click Canvas/Quit\n"
      "when-text Canvas/Question \"3 + 4\" click Canvas/Play Canvas/Quit\n"
      "when-text Canvas/Gone \"3 + 4\" click Canvas/Quit\n"
      "end\n");
  ASSERT_NE(script, nullptr);
  EXPECT_EQ(script->failure(), "");
  EXPECT_TRUE(script->ended());
  EXPECT_EQ(clicks_, (Lines{"2 Play", "6 Play", "8 Quit"})) << "a click lands when the finger lifts";
  EXPECT_EQ(ClickedLinks(), Lines{"privacy"});
  EXPECT_EQ(scriptLines().values(), (Lines{"0001 > click Canvas/Play", "0003 > click-link Canvas/Terms privacy",
                                           "0005 > when-text Canvas/Question \"3 + 5\" click Canvas/Quit",
                                           "0005 > when-text Canvas/Question \"3 + 4\" click Canvas/Play Canvas/Quit",
                                           "0009 > when-text Canvas/Gone \"3 + 4\" click Canvas/Quit", "0009 > end"}))
      << "a text that does not match, or no object to show one, goes on at once";
}

TEST_F(UiScriptStepTests, AClickWaitsWhileSomethingCoversItsObject) {
  cover_->SetActive(true);
  // The script is only started here, since the test itself steps the frames to move the cover away
  // in between.
  auto script = PlayScript("click Canvas/Play\n");
  ASSERT_NE(script, nullptr);
  StepFrames(10);
  EXPECT_TRUE(clicks_.empty());
  cover_->SetActive(false);
  StepFrames(2);
  // Ten frames pass under the cover, then the finger goes down on frame 11 and lifts on 12.
  EXPECT_EQ(clicks_, Lines{"12 Play"});
  EXPECT_TRUE(script->finished());

  // The frame count checked at the end is exact, so the second half starts in a new world.
  Relaunch();
  BuildScene();
  cover_->SetActive(true);
  script = PlayUntilQuit("click Canvas/Play\n");
  // Play sits 300 left of the centre at (640, 360), which puts the tap at x 340.
  EXPECT_EQ(script->failure(),
            "input test:1: timed out after 500 frame(s) waiting for a tap to reach \"Canvas/Play\" (a tap at "
            "(340, 360) on Play reaches Cover)");
  EXPECT_EQ(Time::frameCount(), 500);
}

TEST_F(UiScriptStepTests, FailuresNameTheLine) {
  struct Case {
    const char* script;
    const char* failure;
  };
  const Case cases[] = {
      {"click Canvas/Nope\n", "input test:1: no active object \"Canvas/Nope\""},
      {"click-link Canvas/Play terms\n", "input test:1: \"Canvas/Play\" has no RichTextLabel"},
      {"click-link Canvas/Terms nope\n",
       "input test:1: timed out after 500 frame(s) waiting for a tap to reach \"Canvas/Terms\" (Terms has no link "
       "\"nope\")"},
      {"when-text Canvas/Play \"3 + 4\" click Canvas/Quit\n", "input test:1: \"Canvas/Play\" shows no text"},
      {"when-text Canvas/Question \"3 + 4\" click Canvas/Quit Canvas/Nope\n",
       "input test:1: no active object \"Canvas/Nope\""},
      {"touch 0 1 1\nclick Canvas/Play\n", "input test:2: finger 0 is already down"},
  };
  // Every case ends in a quit, so each one leaves a rebuilt scene for the next.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    auto script = PlayUntilQuit(c.script);
    ASSERT_NE(script, nullptr);
    EXPECT_EQ(script->failure(), c.failure);
    EXPECT_TRUE(world().hasQuit());
    Relaunch();
    BuildScene();
  }
  // These lines are refused while parsing, before any world is involved: Parse returns null and
  // fills in the error, of which only a part is compared.
  const Case badLines[] = {
      {"click\n", "\"click\" takes 1 value(s), 0 given"},
      {"click-link Canvas/Terms\n", "\"click-link\" takes 2 value(s), 1 given"},
      {"when-text Canvas/Question \"3\" Canvas/Quit\n", "takes PATH \"TEXT\" click PATH"},
      {"when-text Canvas/Question \"3\" click\n", "takes PATH \"TEXT\" click PATH"},
  };
  for (const Case& c : badLines) {
    std::string error;
    EXPECT_EQ(InputScript::Parse(c.script, "test", error), nullptr) << c.script;
    EXPECT_NE(error.find(c.failure), std::string::npos) << error;
  }
}

TEST_F(UiScriptStepTests, ClickLinkTapsTheLinkThroughTheHitTest) {
  ClickLink(label_, "terms");
  ClickLink(label_, "privacy");
  EXPECT_EQ(ClickedLinks(), (Lines{"terms", "privacy"}));
  ::testing::TestPartResultArray failures;
  {
    ::testing::ScopedFakeTestPartResultReporter reporter(
        ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
    // Both failing clicks stay inside the block that catches failures, and their order gives the
    // indexes read below.
    ClickLink(label_, "nope");
    cover_->SetActive(true);
    ClickLink(label_, "terms");
  }
  // An assertion, because the next lines read entries 0 and 1.
  ASSERT_EQ(failures.size(), 2);
  EXPECT_NE(std::string(failures.GetTestPartResult(0).message()).find("Terms has no link \"nope\""), std::string::npos);
  EXPECT_NE(std::string(failures.GetTestPartResult(1).message()).find("reaches Cover"), std::string::npos);
  EXPECT_EQ(ClickedLinks().size(), 2u) << "a failed click taps nothing";
}

}  // namespace
}  // namespace Engine
