/*
 * Checks the buttons that the ad system adds to the debug console, one category for each ad unit.
 * A test starts the ads from a local configuration, opens the console before or after a rebuild
 * from a remote one, and compares categories and buttons. The moment of the first opening decides
 * the outcome: opened late, the console lists the current units alone, while opened early it keeps
 * what it had and gains the buttons of the new manager. One test also presses the buttons and
 * follows their effect down to the fake mediation.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "External/Services/Ads/Runtime/AdsManager.hpp"
#include "External/Services/Bindings/Runtime/AdsBinding.hpp"
#include "External/Services/Bindings/Runtime/AttributionReporterNoOp.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/IRxRef.hpp"
#include "engine/console/ConsoleLevel.hpp"
#include "engine/ports/FakeAdMediation.hpp"
#include "tests/External/Services/Ads/Runtime/AdsManagerTesting.hpp"

namespace {

namespace Ads = Quillon::Services::Ads;
using Ads::AdsManager;
using AdsTesting::Remote;
using Engine::ConsoleLevel;

// The unit cp-r has the type Interstitial but stands in the rewarded list, and its console
// category calls it Rewarded: the list decides the label, not the adType.
constexpr const char* kLocalAds = R"({"levelPlay": {"appKey": "app-key"}, "waterfallSettings": {},
  "pullRewardedAds": [{"adNetwork": "CrossPromo", "adType": "Interstitial", "adUnitId": "cp-r"}],
  "pushAds": [{"adNetwork": "LevelPlay", "adType": "Interstitial", "adUnitId": "lp-i"}]})";

const std::vector<std::string> kUnitButtons{"Load", "Show", "Is ready?", "Get current state."};
constexpr const char* kLevelPlayUnit = "[LevelPlay Interstitial:lp-i]";
constexpr const char* kCrossPromoUnit = "[CrossPromo Rewarded:cp-r]";
constexpr const char* kNewUnit = "[LevelPlay Interstitial:lp-i2]";
constexpr const char* kQualityControl = "QUALITY CONTROL";

class DebugTesterTest : public AdsTesting::AdsConsoleTest {
 protected:
  // The ad system started from the local text, with the units of its first pass made.
  void StartAds() {
    Defaults(kLocalAds);
    AdsManager::Initialize(std::make_shared<Quillon::Services::Bindings::AttributionReporterNoOp>());
    StepSeconds(1.5f);
  }
  // The remote text: the units of the local one but lp-i, which lp-i2 replaces or joins.
  void Rebuild(bool keepLocalUnit) {
    std::string push = R"({"adNetwork": "LevelPlay", "adType": "Interstitial", "adUnitId": "lp-i2"})";
    if (keepLocalUnit) push = R"({"adNetwork": "LevelPlay", "adType": "Interstitial", "adUnitId": "lp-i"}, )" + push;
    // Taken before the announcement, as the wait below ends when Real() gives something else; read
    // later, it could already be the new one and the wait would run out.
    auto local = Real();
    Announce({{"AdsPriority", R"({"levelPlay": {"appKey": "app-key"}, "waterfallSettings": {},
      "pullRewardedAds": [{"adNetwork": "CrossPromo", "adType": "Interstitial", "adUnitId": "cp-r"}],
      "pushAds": [)" + push + "]}"},
              {"CanWatchAds", true}});
    StepUntil([&] { return Real() != local; }, 60, "the remote build");
  }
};

TEST_F(DebugTesterTest, OnTheFirstOpenEachUnitGetsItsButtonsThatWorkTheUnitDirectly) {
  StartAds();
  EXPECT_EQ(Categories(), std::vector<std::string>{kQualityControl}) << "nothing before the console opens";
  OpenConsole();
  EXPECT_EQ(Categories(), (std::vector<std::string>{kQualityControl, kCrossPromoUnit, kLevelPlayUnit}));
  EXPECT_EQ(Buttons(kLevelPlayUnit), kUnitButtons);
  EXPECT_EQ(Buttons(kCrossPromoUnit), kUnitButtons);

  // Were automatic loading left on, the unit could be ready again right after its show, and the
  // load count compared further down could rise without a press.
  Quillon::Services::Bindings::AdsBinding::adLoadingSuspendedRx()->set_value(true);  // only the buttons load
  auto& sdk = *ports().adMediation;
  StepUntil([&] { return sdk.ad("lp-i")->IsAdReady(); }, 100, "the house ad loads");
  Press(kLevelPlayUnit, "Is ready?");
  EXPECT_EQ(Shown(), Expected("READY?", "lp-i is Ready", Style::Success));
  Press(kLevelPlayUnit, "Get current state.");
  EXPECT_EQ(Shown(), Expected("State", "lp-i state is Loaded.", Style::Default));
  Press(kCrossPromoUnit, "Is ready?");
  EXPECT_EQ(Shown(), Expected("READY?", "cp-r is Not ready", Style::Error)) << "no cross-promotion view";

  Press(kLevelPlayUnit, "Show");
  // The show runs over many steps, and its end is known from the result written to the console.
  // The ad is used up by then, so the next readiness check expects "Not ready".
  StepUntil(
      [&] {
        return console().Contains(ConsoleLevel::Warning, "Interstitial ad [lp-i] was shown with a result [Shown].");
      },
      300, "the show ends");
  Press(kLevelPlayUnit, "Is ready?");
  EXPECT_EQ(Shown(), Expected("READY?", "lp-i is Not ready", Style::Error));
  // The count is taken just before the press, so the load made at the start is left out and the
  // button must account for exactly one more.
  const auto loads = sdk.log().Count("Load");
  Press(kLevelPlayUnit, "Load");
  EXPECT_EQ(sdk.log().Count("Load"), loads + 1);
  StepUntil([&] { return sdk.ad("lp-i")->IsAdReady(); }, 100, "the console's load");
}

TEST_F(DebugTesterTest, OpenedFirstAfterARebuildTheConsoleShowsOnlyTheCurrentUnits) {
  StartAds();
  // Without the local unit, lp-i is gone when the console first opens, and no category for it may
  // appear, although the first manager had made it.
  Rebuild(false);
  StepSeconds(1.5f);
  OpenConsole();
  EXPECT_EQ(Categories(), (std::vector<std::string>{kQualityControl, kCrossPromoUnit, kNewUnit}));
}

// The unit lp-i is in both configurations and is reused, so its category holds the four buttons
// twice, eight in all. The category for lp-i2 stays absent even after the extra steps, because the
// buttons were added once, before that unit was made.
TEST_F(DebugTesterTest, OpenedBeforeARebuildTheConsoleKeepsTheOldButtonsAndAddsTheNewManagersMadeUnits) {
  StartAds();
  OpenConsole();
  Rebuild(true);
  StepSeconds(1.5f);
  EXPECT_EQ(Categories(), (std::vector<std::string>{kQualityControl, kCrossPromoUnit, kLevelPlayUnit}))
      << "the new manager's tester added its buttons at once, before lp-i2 had a unit";
  EXPECT_EQ(Buttons(kLevelPlayUnit).size(), 2 * kUnitButtons.size()) << "both managers' buttons of the reused unit";
}

}  // namespace
