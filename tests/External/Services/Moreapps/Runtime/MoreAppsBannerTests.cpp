/*
 * Checks which promo variant the banner shows, which debug buttons it adds, and how a tap travels
 * from the click event through the parental gate to the store page. Initialize ties the banner to
 * the gate and adds the buttons, so each test calls it before it presses or taps. The main fixture
 * takes the banner from content and reads events, opened addresses and panel buttons back from the
 * world's ports. The console fixture uses bare banner components instead, without a gate.
 */
#include "External/Services/Moreapps/Runtime/MoreAppsBanner.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "External/Services/Analytics/Runtime/AnalyticsManager.hpp"
#include "External/Services/Moreapps/Runtime/MoreAppsBanner.Init.hpp"
#include "External/Services/Moreapps/Runtime/RegisterMoreapps.hpp"
#include "External/Services/Moreapps/Runtime/TamoMoreAppsBannerConsts.hpp"
#include "External/Services/Utils/Runtime/Log.hpp"
#include "External/Services/Utils/Runtime/Ui/RegisterUtilsUi.hpp"
#include "engine/preferences/Preferences.hpp"
#include "packages/propertytween/RegisterPropertyTween.hpp"
#include "support/Delegate.hpp"
#include "tests/External/Services/Kidlock/Runtime/KidLockTestSupport.hpp"

namespace {

// The shipped banner and gate with the shell's services and a started analytics sink.
class MoreAppsBannerTest : public KidLockTesting::KidLockTest {
 protected:
  void RegisterComponents(Engine::ComponentRegistry& registry) override {
    KidLockTest::RegisterComponents(registry);
    Quillon::Services::Utils::Ui::RegisterUtilsUiComponents(registry);
    RegisterPropertyTweenComponents(registry);
    RegisterMoreappsComponents(registry);
  }
  void SetUp() override {
    KidLockTest::SetUp();
    Engine::GameObject::Create("AnalyticsManager")->AddComponent<AnalyticsManager>();
    Log::infoEvent().Add(Support::Delegate<void(const std::string&)>([this](const std::string& line) {
      if (line == "Banner pressed") ++bannerPressedLines;
    }));
    banner = FromContent("MoreAppsBanner")->GetComponent<MoreAppsBanner>();
    StepFrames(2);  // the analytics sink starts
  }
  // The banner's taps are heard through its scene-object tracker, which ends with the banner.
  void TearDown() override {
    // Destroyed immediately, as no further frame is stepped here, and before the base tears down
    // what the tracker still relies on.
    Engine::Object::DestroyImmediate(guiParent);
    KidLockTest::TearDown();
  }

  std::vector<std::string> ConsoleButtons() {
    std::vector<std::string> titles;
    // Keeps the order in which the buttons were added, and skips those of other categories in the
    // same panel.
    for (const auto* button : ports().debugPanel->buttons())
      if (button->category == "Promo Banner") titles.push_back(button->title);
    return titles;
  }
  // One flag per variant in list order, so index 9 stands for the tenth.
  std::vector<bool> ActiveVariants() const {
    std::vector<bool> active;
    for (const auto& variant : banner->banners) active.push_back(variant._bannerTransform->gameObject()->activeSelf());
    return active;
  }
  std::vector<std::string> Events() {
    std::vector<std::string> names;
    for (const auto& event : ports().analytics->events()) names.push_back(event.name);
    return names;
  }

  MoreAppsBanner* banner = nullptr;
  int32_t bannerPressedLines = 0;
};

TEST_F(MoreAppsBannerTest, TheConsoleLabelsFollowTheStoredOverrideAndOnlyTheBuildsVariantShows) {
  // Stored before Initialize, which reads it to label the remove button. 1 stands for A, 2 for B
  // and 0 for no override.
  Engine::Preferences::SetInt("banner_override_b", 2);
  std::shared_ptr<MoreAppsBanner::Init> init = banner->Initialize(KidLockRef(gate));
  EXPECT_EQ((std::vector<std::string>{"Override promo to A", "Override promo to B", "Remove override (B)"}),
            ConsoleButtons());
  ASSERT_EQ(10u, init->banners().size());
  std::vector<bool> only9(10, false);
  only9[9] = true;
  EXPECT_EQ(only9, ActiveVariants());

  EXPECT_TRUE(ports().debugPanel->PressButton("Override promo to A"));
  EXPECT_EQ(1, Engine::Preferences::GetInt("banner_override_b"));
  EXPECT_TRUE(ports().debugPanel->PressButton("Remove override (B)"));
  EXPECT_EQ(0, Engine::Preferences::GetInt("banner_override_b"));
  // The stored value is 0 by now, yet the button still says B.
  EXPECT_EQ((std::vector<std::string>{"Override promo to A", "Override promo to B", "Remove override (B)"}),
            ConsoleButtons())
      << "the labels keep the start's value";
  EXPECT_EQ(only9, ActiveVariants()) << "the override does not choose the variant";
}

class MoreAppsBannerConsoleTest : public Engine::Testing::WorldTest {
 protected:
  void RegisterComponents(Engine::ComponentRegistry& registry) override { RegisterMoreappsComponents(registry); }
};

TEST_F(MoreAppsBannerConsoleTest, AStoredOverrideOtherThanOneOrTwoGetsNoRemoveButton) {
  struct Case {
    int32_t stored;
    std::vector<std::string> extra;
    bool warned;
  };
  // 0 is the normal state without an override and passes silently. 7 and -1 name no variant, so
  // they bring a warning and no remove button.
  const std::vector<Case> cases = {{0, {}, false}, {1, {"Remove override (A)"}, false}, {7, {}, true}, {-1, {}, true}};
  // A bare component has no button assigned. Initialize reports that as an error but still adds
  // its console buttons.
  ExpectConsoleError("MoreAppsBanner: the banner has no button");
  for (const Case& c : cases) {
    // Panel and console keep what earlier cases added, so each case compares only what came after
    // these two readings.
    const size_t before = ports().debugPanel->buttons().size();
    const int32_t warningsBefore = console().Count(Engine::ConsoleLevel::Warning);
    Engine::Preferences::SetInt("banner_override_b", c.stored);
    Engine::GameObject::Create("Banner")->AddComponent<MoreAppsBanner>()->Initialize({});
    std::vector<std::string> added;
    for (size_t i = before; i < ports().debugPanel->buttons().size(); ++i)
      added.push_back(ports().debugPanel->buttons()[i]->title);
    std::vector<std::string> expected = {"Override promo to A", "Override promo to B"};
    expected.insert(expected.end(), c.extra.begin(), c.extra.end());
    EXPECT_EQ(expected, added) << c.stored;
    EXPECT_EQ(c.warned ? 1 : 0, console().Count(Engine::ConsoleLevel::Warning) - warningsBefore) << c.stored;
  }
}

TEST_F(MoreAppsBannerTest, WithFewerThanTenVariantsNoneShows) {
  // The build's variant has index 9. With one removed the list ends at 8, so no entry matches and
  // all nine stay off.
  banner->banners.pop_back();
  banner->Initialize(KidLockRef(gate));
  EXPECT_EQ(std::vector<bool>(9, false), ActiveVariants());
}

// The tap event is sent before the gate is answered, so it counts attempts; the solved event, the
// log line and the address follow only from a right answer.
TEST_F(MoreAppsBannerTest, EveryTapIsCountedButTheStorePageOpensOnlyOnceTheGateIsPassed) {
  banner->Initialize(KidLockRef(gate));
  Engine::GameObject* tapArea = banner->button->gameObject();
  ClickUi(tapArea);
  EXPECT_TRUE(gate->isVisibleRx()->value());
  PressBack();
  StepFrames(5);
  EXPECT_EQ(std::vector<std::string>{"MA_Promo_Click"}, Events()) << "a cancelled gate logs only the tap";
  EXPECT_TRUE(openedURLs().values().empty());

  ClickUi(tapArea);
  // A wrong answer leaves the gate open: the right one below is typed without another tap.
  Type(WrongAnswer());
  EXPECT_TRUE(openedURLs().values().empty());
  Type(Answer());
  EXPECT_EQ((std::vector<std::string>{"MA_Promo_Click", "MA_Promo_Click", "MA_Promo_ClickKidLockSolved"}), Events());
  // Two taps but one line, so the line marks a passed gate and not a tap.
  EXPECT_EQ(1, bannerPressedLines);
  EXPECT_EQ(std::vector<std::string>{std::string(Quillon::Builder::CodeGen::TamoMoreAppsBannerConsts().clickUrl())},
            openedURLs().values());
}

TEST_F(MoreAppsBannerTest, WithoutAGateATapOpensNothing) {
  ExpectConsoleError("MoreAppsBanner: no parental gate; the store page stays closed");
  // An empty gate reference must not let the tap through. The tap is still counted, but no address
  // opens.
  banner->Initialize({});
  ClickUi(banner->button->gameObject());
  StepFrames(5);
  EXPECT_EQ(std::vector<std::string>{"MA_Promo_Click"}, Events());
  EXPECT_TRUE(openedURLs().values().empty());
}

// The index counts from 0, so 9 is the tenth variant, the one the fixture tests above expect to be
// active.
TEST(MoreAppsBannerConstsTest, ThisBuildShowsTheTenthVariantAndOpensAWebAddress) {
  const Quillon::Builder::CodeGen::TamoMoreAppsBannerConsts consts;
  EXPECT_EQ(9u, consts.bannerIndex());
  EXPECT_TRUE(consts.clickUrl().starts_with("https://"));
}

}  // namespace
