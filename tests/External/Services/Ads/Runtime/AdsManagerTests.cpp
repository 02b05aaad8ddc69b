/*
 * Checks the path from a configuration text to the current ads manager, then a manager's own work
 * over units that answer by script. The first group writes default and remote values, calls
 * Initialize and looks at the published instance, its waterfalls, the console and the analytics
 * names. The second group makes its manager directly, so that each unit's ad, result and delay are
 * set by hand. Order matters: Defaults must come before the first configuration lookup, Announce
 * works once per World, and expected console errors are registered before the calls that log them.
 * Time passes only when a test steps the World.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "External/Services/Ads/Runtime/AdsManager.hpp"
#include "External/Services/Ads/Runtime/AdsManagerNonOperational.hpp"
#include "External/Services/Ads/Runtime/AdsManagerNotInitialized.hpp"
#include "External/Services/Ads/Runtime/SingularManager.hpp"
#include "External/Services/Bindings/Runtime/AdsBinding.hpp"
#include "External/Services/Bindings/Runtime/AttributionReporterNoOp.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/IRxRef.hpp"
#include "engine/console/ConsoleLevel.hpp"
#include "engine/core/Application.hpp"
#include "engine/core/Time.hpp"
#include "engine/ports/FakeAdMediation.hpp"
#include "engine/ports/FakeInstallAttribution.hpp"
#include "support/Exceptions.hpp"
#include "support/ToText.hpp"
#include "tests/External/Services/Ads/Runtime/AdsManagerTesting.hpp"

namespace {

namespace Ads = Quillon::Services::Ads;
using Ads::AdInstance;
using Ads::AdNetworkType;
using Ads::AdsManager;
using AdsTesting::Answer;
using AdsTesting::Remote;
using AdsTesting::ScriptedNetwork;
using Engine::ConsoleLevel;
namespace AdsBinding = Quillon::Services::Bindings::AdsBinding;

// One unit for each waterfall. The cp-r entry says Interstitial but stands in pullRewardedAds, and
// the tests expect it as [CrossPromo:Rewarded, adUnitName=cp-r]: for this unit the list decides
// the kind, not adType.
constexpr const char* kLocalAds = R"({"levelPlay": {"appKey": "app-key"}, "waterfallSettings": {},
  "pullRewardedAds": [{"adNetwork": "CrossPromo", "adType": "Interstitial", "adUnitId": "cp-r"}],
  "pushAds": [{"adNetwork": "LevelPlay", "adType": "Interstitial", "adUnitId": "lp-i"}]})";

// The local units and one new unit per waterfall.
constexpr const char* kRemoteAds = R"({"levelPlay": {"appKey": "app-key"}, "waterfallSettings": {},
  "pullRewardedAds": [{"adNetwork": "CrossPromo", "adType": "Interstitial", "adUnitId": "cp-r"},
                      {"adNetwork": "LevelPlay", "adType": "Rewarded", "adUnitId": "lp-r"}],
  "pushAds": [{"adNetwork": "LevelPlay", "adType": "Interstitial", "adUnitId": "lp-i"},
              {"adNetwork": 4, "adType": 0, "adUnitId": "lp-i2"}]})";

std::shared_ptr<Quillon::Services::Bindings::IAttributionReporter> NoReporter() {
  return std::make_shared<Quillon::Services::Bindings::AttributionReporterNoOp>();
}

// Takes either waterfall, since the rewarded and interstitial ones are different types. The names
// keep the order of the entries, so comparing the result checks the priority order as well as the
// content.
std::vector<std::string> DebugNames(const auto& waterfall) {
  std::vector<std::string> names;
  for (const auto& entry : waterfall->debugAllAds()) names.push_back(entry->DebugName());
  return names;
}

// Shares its name with the base in AdsTesting, which is written with its namespace here and has no
// using declaration, so the TEST_F lines below bind to this class and can call Lines.
class AdsManagerTest : public AdsTesting::AdsManagerTest {
 protected:
  // The console lines whose message is exactly the text.
  int32_t Lines(std::string_view text) {
    int32_t count = 0;
    for (const auto& entry : console().entries()) count += entry.message == text ? 1 : 0;
    return count;
  }
};

// Follows a late fetch from start to end: the local build, the swap to a second manager, what is
// carried over (networks, entries with their units) and what starts anew (the interstitial
// session).
TEST_F(AdsManagerTest, ARemoteConfigurationFetchedLaterReplacesTheLocalBuildAndReusesItsNetworksAndUnits) {
  Defaults(kLocalAds);
  AdsManager::Initialize(NoReporter());
  // Holding this pointer keeps the first manager alive after the swap, so that its networks and
  // entries can be compared by identity with those of the second.
  auto local = Real();
  ASSERT_TRUE(local) << "the local build happens inside Initialize";
  EXPECT_TRUE(console().Contains(ConsoleLevel::Log, "AdsManager: Initializing ads manager with local config."));
  EXPECT_TRUE(console().Contains(ConsoleLevel::Log, "AdsManager: Initializing ad networks: LevelPlay, CrossPromo"));
  EXPECT_EQ(AdsManager::debugInstanceIndex(), 1);
  EXPECT_TRUE(AdsBinding::isInitializedAndEnabledRx()->value());
  // Gives the update passes time to hand the local interstitial entry its ad unit. Without a unit
  // in place, the later check that the entry is kept would say nothing about the unit being kept
  // with it.
  StepSeconds(3);
  ASSERT_TRUE(local->interstitialAdWaterfall()->debugAllAds()[0]->debugAdUnit().isSome());
  // Prepares the session check further down. One change is counted on the local manager; the
  // remote one starts at 0 and needs 1 (IAds_LevelsChangedBeforeShow), so it must refuse an
  // interstitial while the local one must not.
  local->RegisterLevelChange();

  // IAds_SecondsBetweenAds is 0, so that elapsed time does not refuse the remote manager's
  // interstitial and the missing level change is the reason reported.
  Announce({{"AdsPriority", std::string(kRemoteAds)},
            {"CanWatchAds", true},
            {"IAds_LevelsChangedBeforeShow", int64_t{1}},
            {"IAds_SecondsBetweenAds", int64_t{0}},
            {"IAds_PeriodInterstitialCount", int64_t{5}},
            {"IAds_PeriodInterstitialDurationMinutes", int64_t{10}}});
  // Real() gives null when the current manager is not a real one, and null also differs from local
  // and ends this wait. The assertion on remote after it is therefore needed before it is used.
  StepUntil([&] { return Real() != local; }, 60, "the remote build within a second");
  auto remote = Real();
  ASSERT_TRUE(remote);
  EXPECT_EQ(AdsManager::debugInstanceIndex(), 2);
  EXPECT_EQ(std::count(analytics->names.begin(), analytics->names.end(), "ADS_Remote_Fetched_After_Timeout"), 1);
  // Needs the exact comparison of Lines: the local build logged the same start followed by
  // "LevelPlay, CrossPromo", which must not count. The one match is the remote build's line with
  // an empty list of networks.
  EXPECT_EQ(Lines("AdsManager: Initializing ad networks: "), 1) << "every network was there already";

  ASSERT_EQ(remote->adNetworks()->Count(), 2);
  EXPECT_EQ((*remote->adNetworks())[AdNetworkType::LevelPlay], (*local->adNetworks())[AdNetworkType::LevelPlay]);
  EXPECT_EQ((*remote->adNetworks())[AdNetworkType::CrossPromo], (*local->adNetworks())[AdNetworkType::CrossPromo]);
  EXPECT_EQ(ports().adMediation->log().Count("Init"), 1) << "the SDK starts once per process";
  const auto& interstitials = remote->interstitialAdWaterfall()->debugAllAds();
  ASSERT_EQ(interstitials.size(), 2u);
  // Compares pointers, not names: the remote waterfall must hold the very same entry object for
  // lp-i, while lp-i2 is a new entry behind it.
  EXPECT_EQ(interstitials[0], local->interstitialAdWaterfall()->debugAllAds()[0]) << "kept with its unit and ad";
  EXPECT_EQ(interstitials[1]->adUnitName(), "lp-i2");
  EXPECT_EQ(
      DebugNames(remote->rewardedAdWaterfall()),
      (std::vector<std::string>{"[CrossPromo:Rewarded, adUnitName=cp-r]", "[LevelPlay:Rewarded, adUnitName=lp-r]"}));
  EXPECT_EQ(remote->rewardedAdWaterfall()->debugAllAds()[0], local->rewardedAdWaterfall()->debugAllAds()[0]);

  // A new interstitial session: the level change counted by the local manager is not the remote one's.
  EXPECT_EQ(Support::Text(remote->GetInterstitial()), "[InterstitialShouldNotBeShown: reason=NotEnoughLevelsChanged]");
  EXPECT_FALSE(std::dynamic_pointer_cast<const Ads::InterstitialShouldNotBeShown>(local->GetInterstitial()));

  // The local manager no longer follows the notices.
  EnterBackground();
  // EnterBackground turns this flag false in a manager that listens, as the remote one shows. The
  // local flag staying true is the sign that it no longer listens.
  EXPECT_TRUE(local->shouldUpdateManager());
  EXPECT_FALSE(remote->shouldUpdateManager());
  StepSeconds(5);
  EXPECT_EQ(AdsManager::debugInstanceIndex(), 2) << "no further rebuild";
}

// Uses the same remote text as the test above but announces it before Initialize, so the first
// build already reads it: index 1 instead of 2, and no event for a late fetch.
TEST_F(AdsManagerTest, ARemoteConfigurationFetchedBeforeTheStartGivesOneBuildWithoutTheEvent) {
  Defaults(kLocalAds);
  Announce({{"AdsPriority", std::string(kRemoteAds)}, {"CanWatchAds", true}});
  AdsManager::Initialize(NoReporter());
  ASSERT_TRUE(Real());
  // The number of units tells the texts apart: kLocalAds has one push unit, kRemoteAds has two.
  EXPECT_EQ(Real()->interstitialAdWaterfall()->debugAllAds().size(), 2u) << "built from the remote text";
  // Leaves time for a second build to show itself, so the index check covers more than the moment
  // after Initialize.
  StepSeconds(3);
  EXPECT_EQ(AdsManager::debugInstanceIndex(), 1);
  EXPECT_FALSE(console().Contains(ConsoleLevel::Log, "with local config"));
  EXPECT_EQ(std::count(analytics->names.begin(), analytics->names.end(), "ADS_Remote_Fetched_After_Timeout"), 0);
}

// Three ways to switched-off ads: the remote value says no, the remote value is absent, or nothing
// is fetched yet on a device set to Portuguese. Each must publish the shared non-operational
// object and build no real manager.
TEST_F(AdsManagerTest, WithAdsSwitchedOffTheInstanceIsTheNonOperationalObject) {
  struct Case {
    std::string name;
    bool announce;
    Remote remote;
    Engine::SystemLanguage language;
  };
  const std::vector<Case> cases = {
      {"remote CanWatchAds false",
       true,
       {{"AdsPriority", std::string(kLocalAds)}, {"CanWatchAds", false}},
       Engine::SystemLanguage::English},
      {"remote CanWatchAds missing", true, {{"AdsPriority", std::string(kLocalAds)}}, Engine::SystemLanguage::English},
      {"a Portuguese device before the fetch", false, {}, Engine::SystemLanguage::Portuguese},
  };
  // Belongs to the case whose remote values lack CanWatchAds: the lookup logs this error, and the
  // absent value then counts as false.
  ExpectConsoleError("Fetching GetUnreliable for key=CanWatchAds, but was not found.");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case needs its own World, because remote values can be announced once per World and the
    // defaults are read at its first lookup.
    RelaunchClean();
    Defaults(kLocalAds);
    Engine::Application::set_systemLanguage(c.language);
    if (c.announce) Announce(c.remote);
    AdsManager::Initialize(NoReporter());
    EXPECT_EQ(Current(), Ads::AdsManagerNonOperational::instance);
    EXPECT_EQ(Support::Text(Current()->GetInterstitial()), "AdsNonOperational");
    EXPECT_FALSE(AdsBinding::isInitializedAndEnabledRx()->value());
    EXPECT_EQ(Await(Current()->ShowRewarded()), Ads::RewardedAdShowResult::NotInitialized);
    // The index counts real managers, so it stays at 0 when the non-operational object is
    // published.
    EXPECT_EQ(AdsManager::debugInstanceIndex(), 0);
  }
}

TEST_F(AdsManagerTest, TheNullObjectsAnswerWithoutAds) {
  auto notInitialized = Ads::AdsManagerNotInitialized::instance;
  EXPECT_EQ(Current(), notInitialized) << "before the start";
  ExpectConsoleError("Trying to show rewarded ad, but AdsManager is not initialized.");
  ExpectConsoleError("Trying to show interstitial ad, but AdsManager is not initialized.");
  EXPECT_EQ(Await(notInitialized->ShowRewarded()), Ads::RewardedAdShowResult::NotInitialized);
  EXPECT_EQ(Await(notInitialized->ShowInterstitial()), Ads::InterstitialAdShowResult::NotInitialized);
  EXPECT_EQ(Support::Text(notInitialized->GetInterstitial()), "NotYetInitialized");
  EXPECT_NE(notInitialized->GetInterstitial(), notInitialized->GetInterstitial()) << "a new result each time";
  EXPECT_FALSE(notInitialized->IsRewardedAvailable());
  EXPECT_FALSE(notInitialized->IsInitializedAndEnabled());
  EXPECT_TRUE(notInitialized->GetAllAvailableAdsFor(Ads::AdType::Rewarded).empty());
  // These three calls have no result to compare; they check that a game may report level changes
  // and gameplay before the start and simply get control back.
  notInitialized->RegisterLevelChange();
  notInitialized->GameplayStart();
  notInitialized->GamePlayStop();

  auto off = Ads::AdsManagerNonOperational::instance;
  // The attempts above have already logged errors, so silence is checked against this count and
  // not against zero.
  const auto errors = console().Count(ConsoleLevel::Error);
  EXPECT_EQ(Await(off->ShowRewarded()), Ads::RewardedAdShowResult::NotInitialized);
  EXPECT_EQ(Await(off->ShowInterstitial()), Ads::InterstitialAdShowResult::NotInitialized);
  EXPECT_EQ(console().Count(ConsoleLevel::Error), errors) << "switched-off ads log nothing";
  EXPECT_FALSE(off->IsInitializedAndEnabled());
  EXPECT_TRUE(off->GetAllAvailableAdsFor(Ads::AdType::Interstitial).empty());
  EXPECT_EQ(Support::Text(off->interstitialAdsProvider()->TryGetInterstitial()), "ProviderNonOperational");
}

// With no usable local text there is nothing to build from: Initialize logs both errors, returns
// normally and leaves the not-initialized object in place.
TEST_F(AdsManagerTest, AnUnparsableLocalConfigurationEndsTheStartUpAndKeepsTheInstance) {
  Defaults("{not json");
  ExpectConsoleError("Exception while parsing config: ");
  ExpectConsoleError("Local ads config could not be parsed. Should not happen.");
  AdsManager::Initialize(NoReporter());
  StepSeconds(2);
  EXPECT_EQ(Current(), Ads::AdsManagerNotInitialized::instance);
  EXPECT_FALSE(AdsBinding::isInitializedAndEnabledRx()->value());
  EXPECT_EQ(AdsManager::debugInstanceIndex(), 0);
}

// The remote text "{}" is well-formed JSON but is not accepted as an ads configuration. Fetched
// later, it must leave the running local manager alone; fetched before the start, it must make
// Initialize fall back to the local text.
TEST_F(AdsManagerTest, ARemoteTextThatDoesNotParseKeepsOrBuildsTheLocalManager) {
  ExpectConsoleError("Exception while parsing config: ");
  ExpectConsoleError("AdsManager: Remote ads config could not be parsed.");
  for (bool fetchedBeforeTheStart : {false, true}) {
    SCOPED_TRACE(fetchedBeforeTheStart ? "fetched before the start" : "fetched later");
    RelaunchClean();
    Defaults(kLocalAds);
    // CanWatchAds is true so that the outcome depends on the text and not on ads being switched
    // off.
    if (fetchedBeforeTheStart) Announce({{"AdsPriority", std::string("{}")}, {"CanWatchAds", true}});
    AdsManager::Initialize(NoReporter());
    if (!fetchedBeforeTheStart) Announce({{"AdsPriority", std::string("{}")}, {"CanWatchAds", true}});
    StepSeconds(2);
    ASSERT_TRUE(Real());
    EXPECT_EQ(Real()->interstitialAdWaterfall()->debugAllAds().size(), 1u) << "the local text's units";
    // Expected in both rounds, so the index starts again with each relaunched World. A value of 2
    // would mean that the unusable text had caused a rebuild.
    EXPECT_EQ(AdsManager::debugInstanceIndex(), 1);
    // The event goes with a replacement by the remote build, not with the late arrival of values
    // as such.
    EXPECT_EQ(std::count(analytics->names.begin(), analytics->names.end(), "ADS_Remote_Fetched_After_Timeout"), 0);
  }
}

TEST_F(AdsManagerTest, UnitsOfNetworksTheClientDoesNotBuildAndPushRewardedUnitsAreLeftOut) {
  Defaults(R"({"levelPlay": {"appKey": "app-key"}, "waterfallSettings": {},
    "pullRewardedAds": [{"adNetwork": "GamePix", "adType": "Rewarded", "adUnitId": "gp-r"},
                        {"adNetwork": "CrossPromo", "adType": "Interstitial", "adUnitId": "cp-r"},
                        {"adNetwork": "LevelPlay", "adType": "Rewarded", "adUnitId": "lp-r"}],
    "pushAds": [{"adNetwork": "CrossPromo", "adType": "Rewarded", "adUnitId": "cp-push-r"},
                {"adNetwork": "LevelPlay", "adType": "Interstitial", "adUnitId": "lp-i"}]})");
  ExpectConsoleError("AdsManager: Could not find ad network: GamePix");
  ExpectConsoleError(
      "AdsManager: Push rewarded ads are not supported. Ignoring config value for: [CrossPromo, cp-push-r].");
  AdsManager::Initialize(NoReporter());
  auto manager = Real();
  ASSERT_TRUE(manager);
  // The list names each network once, push units first: CrossPromo and LevelPlay come from
  // pushAds, then GamePix from pullRewardedAds. The ignored unit cp-push-r still counts here, and
  // GamePix is listed although no network is made for it, hence the count of 2 below.
  EXPECT_TRUE(
      console().Contains(ConsoleLevel::Log, "AdsManager: Initializing ad networks: CrossPromo, LevelPlay, GamePix"));
  EXPECT_EQ(manager->adNetworks()->Count(), 2);
  EXPECT_EQ(
      DebugNames(manager->rewardedAdWaterfall()),
      (std::vector<std::string>{"[CrossPromo:Rewarded, adUnitName=cp-r]", "[LevelPlay:Rewarded, adUnitName=lp-r]"}));
  EXPECT_EQ(DebugNames(manager->interstitialAdWaterfall()),
            (std::vector<std::string>{"[LevelPlay:Interstitial, adUnitName=lp-i]"}));
  // Positions count from 0 over the units that were kept: lp-r is third in the text, but becomes
  // Ad[1] once the GamePix unit is left out.
  EXPECT_TRUE(console().Contains(
      ConsoleLevel::Log, "AdsManager: Ad waterfall rewarded ads. Ad[1]: [LevelPlay:Rewarded, adUnitName=lp-r]."));
  // No step has run since Initialize, so the clock still shows the build time and the exact
  // comparison holds. Rewarded ads may load at once, interstitials five seconds later.
  EXPECT_EQ(manager->rewardedAdWaterfall()->canLoadNextAdAt(), Engine::Time::unscaledTime());
  EXPECT_EQ(manager->interstitialAdWaterfall()->canLoadNextAdAt(), Engine::Time::unscaledTime() + 5);
}

TEST_F(AdsManagerTest, TheAdSystemKeepsItsReporterForRevenueAndReturnsAtOnce) {
  Defaults(kLocalAds);
  auto reporter = std::make_shared<Ads::SingularManager>();
  AdsManager::Initialize(reporter);
  // Checked before the first Step, so it proves that Initialize came back without waiting for a
  // frame.
  EXPECT_EQ(Engine::Time::frameCount(), 0) << "no frame was needed";
  Step();
  ports().adMediation->FireImpression({"auction-1", "mediation-unit", "interstitial", "house", "House", 0.5});
  StepFrames(2);
  // Traces one impression through to the reporter: the revenue 0.5 and the lower-case network name
  // "house" arrive unchanged, while the auction and unit names are not part of the record.
  EXPECT_EQ(ports().installAttribution->revenues(),
            (std::vector<Engine::Ports::AdRevenue>{{"IronSource", "USD", 0.5, "house"}}));
}

// A manager over scripted units of one network (of the LevelPlay kind), made directly.
class ManagerOfScriptedUnitsTest : public AdsManagerTest {
 protected:
  using InterstitialWaterfall = AdsManager::InterstitialWaterfall;
  using RewardedWaterfall = AdsManager::RewardedWaterfall;

  // Builds one entry per waterfall on the shared scripted network and then the manager, which
  // takes instance index 1. Tests that make another manager count on from there.
  void SetUp() override {
    AdsManagerTest::SetUp();
    Defaults(kLocalAds);
    std::vector<std::shared_ptr<AdInstance<>::Interstitial>> interstitials{
        AdInstance<>::CreateInterstitial(network, "i0", {})};
    std::vector<std::shared_ptr<AdInstance<>::Rewarded>> rewardeds{AdInstance<>::CreateRewarded(network, "r0", {})};
    // This first update makes each entry request its unit from the network, so
    // network->interstitials[0] and network->rewardeds[0] exist when a test body begins.
    for (const auto& ad : interstitials) ad->UpdateState(false);
    for (const auto& ad : rewardeds) ad->UpdateState(false);
    interstitialWaterfall = std::make_shared<InterstitialWaterfall>(
        interstitials, Settings(), &Engine::Time::unscaledTime, &Ads::Waterfall<>::HandleInterstitialResult,
        Ads::AdType::Interstitial, 0);
    rewardedWaterfall =
        std::make_shared<RewardedWaterfall>(rewardeds, Settings(), &Engine::Time::unscaledTime,
                                            &Ads::Waterfall<>::HandleRewardedResult, Ads::AdType::Rewarded, 0);
    auto networks = std::make_shared<Support::Dictionary<AdNetworkType, std::shared_ptr<Ads::IAdNetwork>>>();
    networks->Add(AdNetworkType::LevelPlay, network);
    manager = AdsManager::New(&Engine::Time::unscaledTime, rewardedWaterfall, interstitialWaterfall, networks);
  }
  static Ads::Data::Config::WaterfallSettings Settings() { return {}; }
  // The unit holds an ad that shows with the result after the seconds.
  template <class W, class U>
  void Ready(W& waterfall, const std::shared_ptr<U>& unit, typename W::Result result, float afterSeconds = 0) {
    // The script must be complete before UpdateState, which lets the entry notice the loaded ad.
    // It updates the first entry of the waterfall, so the unit passed in must be that entry's. A
    // shown ad is used up, so call this again before each further show.
    unit->adLoaded = true;
    unit->showAnswer = Answer::AfterSeconds(afterSeconds);
    unit->showResult = std::move(result);
    waterfall.debugAllAds()[0]->UpdateState(false);
  }

  std::shared_ptr<ScriptedNetwork> network = std::make_shared<ScriptedNetwork>();
  std::shared_ptr<InterstitialWaterfall> interstitialWaterfall;
  std::shared_ptr<RewardedWaterfall> rewardedWaterfall;
  std::shared_ptr<AdsManager> manager;
};

// Uses the number of units the network has handed out as a counter of passes: a fresh entry asks
// for its unit at its first pass, so the number grows by one when updating really runs.
TEST_F(ManagerOfScriptedUnitsTest, PauseStopsTheWaterfallUpdatesUntilFocusReturnsAndSoDoesTheSuspendFlag) {
  // A waterfall whose entry gets its unit at its first pass.
  auto fresh = [this] {
    std::vector<std::shared_ptr<AdInstance<>::Interstitial>> ads{AdInstance<>::CreateInterstitial(network, "f", {})};
    return std::make_shared<InterstitialWaterfall>(ads, Settings(), &Engine::Time::unscaledTime,
                                                   &Ads::Waterfall<>::HandleInterstitialResult,
                                                   Ads::AdType::Interstitial, 0);
  };
  // Stops the fixture's manager, so that its own passes on the same network cannot disturb the
  // count.
  manager->Dispose();
  auto paused = AdsManager::New(&Engine::Time::unscaledTime, nullptr, fresh(), nullptr);
  const size_t before = network->interstitials.size();
  world().SetPause(true);
  EXPECT_FALSE(paused->shouldUpdateManager());
  EXPECT_TRUE(console().Contains(ConsoleLevel::Log, "AdsManager: game pause state =[True]."));
  StepSeconds(3);
  EXPECT_EQ(network->interstitials.size(), before) << "no pass while paused";
  // The pause is not lifted first; the focus notice alone must be enough to resume.
  world().SetFocus(true);
  EXPECT_TRUE(console().Contains(ConsoleLevel::Log, "AdsManager: game focus state =[True]."));
  // A little more than one second is enough for the next pass.
  StepSeconds(1.1f);
  EXPECT_EQ(network->interstitials.size(), before + 1) << "the focus notice resumes the passes";
  paused->Dispose();

  // Set before the manager is made, so that not even its first pass can run. If before is 1, the
  // count goes to 2 after the focus notice, stays at 2 while suspended and reaches 3 after the
  // release.
  AdsBinding::adLoadingSuspendedRx()->set_value(true);
  auto suspended = AdsManager::New(&Engine::Time::unscaledTime, nullptr, fresh(), nullptr);
  StepSeconds(3);
  EXPECT_EQ(network->interstitials.size(), before + 1) << "no pass while ad loading is suspended";
  AdsBinding::adLoadingSuspendedRx()->set_value(false);
  StepSeconds(1.1f);
  EXPECT_EQ(network->interstitials.size(), before + 2);

  EnterBackground();
  EXPECT_FALSE(suspended->shouldUpdateManager());
  ReturnToForeground();
  EXPECT_TRUE(suspended->shouldUpdateManager()) << "the last notice wins";
}

// Walks through the outcomes of a show in turn: no ad, shown, failed too late, cancelled, watched,
// used up, and shown in the background. Ready loads the ad before each show that needs one.
TEST_F(ManagerOfScriptedUnitsTest, ShowsAnswerWithTheirWaterfallsResults) {
  AdsBinding::adLoadingSuspendedRx()->set_value(true);  // the loop leaves the units as scripted
  auto& interstitial = *network->interstitials[0];
  auto& rewarded = *network->rewardeds[0];
  EXPECT_FALSE(manager->IsInterstitialAvailable());
  EXPECT_EQ(Await(manager->TryShowInterstitial()), Ads::InterstitialAdShowResult::NoAd);
  // With no ad chosen, the brackets for the unit name are empty and the result is None, unlike the
  // line for i0 below.
  EXPECT_TRUE(console().Contains(ConsoleLevel::Log, "AdsManager: Interstitial ad [] was shown, with result None"));

  Ready(*interstitialWaterfall, network->interstitials[0], Ads::InterstitialAd::Shown::instance);
  EXPECT_TRUE(manager->IsInterstitialAvailable());
  EXPECT_EQ(manager->GetAllAvailableAdsFor(Ads::AdType::Interstitial),
            std::vector<AdNetworkType>{AdNetworkType::LevelPlay});
  EXPECT_TRUE(manager->GetAllAvailableAdsFor(Ads::AdType::Rewarded).empty());
  EXPECT_EQ(Await(manager->TryShowInterstitial()), Ads::InterstitialAdShowResult::Shown);
  EXPECT_EQ(interstitial.shows, 1);
  EXPECT_TRUE(
      console().Contains(ConsoleLevel::Log, "AdsManager: Interstitial ad [i0] was shown, with result Some([Shown])"));

  // An error after the fall-back window is the answer.
  ExpectConsoleError("Error when trying to show interstitial ad.");
  ExpectConsoleError("Could not fall back after error, because the wait time was too long.");
  // The error comes 4 seconds after the show began, which is too late to fall back to another ad,
  // so the error itself becomes the answer.
  Ready(*interstitialWaterfall, network->interstitials[0], std::make_shared<const Ads::InterstitialAd::Error>("x"), 4);
  EXPECT_EQ(Await(manager->TryShowInterstitial()), Ads::InterstitialAdShowResult::Error);

  // The flag says whether the user earned the reward: false becomes ShownCancelled, and the
  // success result used next becomes ShownWatched.
  Ready(*rewardedWaterfall, network->rewardeds[0], std::make_shared<const Ads::RewardedAd::Shown>(false));
  EXPECT_TRUE(manager->IsRewardedAvailable());
  EXPECT_EQ(Await(manager->ShowRewarded()), Ads::RewardedAdShowResult::ShownCancelled);
  EXPECT_TRUE(console().Contains(ConsoleLevel::Log, "AdsManager: Trying to show rewarded ad. debugInstanceIndex=1"));
  EXPECT_TRUE(console().Contains(
      ConsoleLevel::Log, "AdsManager: Rewarded ad [r0] was shown, with result Some([Shown:userRewarded=False])"));
  Ready(*rewardedWaterfall, network->rewardeds[0], Ads::RewardedAd::Shown::success);
  EXPECT_EQ(Await(manager->ShowRewarded()), Ads::RewardedAdShowResult::ShownWatched);
  // The ad was used up by the show before and Ready was not called again, so this attempt does not
  // reach the unit and its count stays at 2.
  EXPECT_EQ(Await(manager->ShowRewarded()), Ads::RewardedAdShowResult::NoAd);
  EXPECT_EQ(rewarded.shows, 2);

  ExpectConsoleError("AdsManager: Trying to show interstitial ad but shouldUpdateManager is false.");
  EnterBackground();
  // Works in the background because Ready updates the entry directly and does not depend on the
  // manager's own passes.
  Ready(*interstitialWaterfall, network->interstitials[0], Ads::InterstitialAd::Shown::instance);
  EXPECT_EQ(Await(manager->TryShowInterstitial()), Ads::InterstitialAdShowResult::Shown) << "logged, then shown";

  // The value 7 matches no known kind of ad and must raise an exception, not pass as an empty
  // list.
  EXPECT_THROW(manager->GetAllAvailableAdsFor(static_cast<Ads::AdType>(7)), Support::ArgumentOutOfRangeException);
  manager->GameplayStart();
  manager->GamePlayStop();
  // The manager passes each gameplay call on to the networks in its dictionary; with one network,
  // each count is 1.
  EXPECT_EQ(network->gameplayStarts, 1);
  EXPECT_EQ(network->gameplayStops, 1);
}

TEST_F(ManagerOfScriptedUnitsTest, AManagerWithoutWaterfallsHasNoAds) {
  ExpectConsoleError("AdsManager: Trying to show interstitial ad but interstitialAdWaterfall is not initialized.");
  ExpectConsoleError("AdsManager: Trying to show rewarded ad but rewardedAdWaterfall is not initialized.");
  auto empty = AdsManager::New(&Engine::Time::unscaledTime, nullptr, nullptr, nullptr);
  // The fixture's manager took index 1 in SetUp.
  EXPECT_EQ(AdsManager::debugInstanceIndex(), 2);
  EXPECT_TRUE(
      console().Contains(ConsoleLevel::Log, "AdsManager: Initializing ads manager instance, debugInstanceIndex=2."));
  EXPECT_EQ(Await(empty->TryShowInterstitial()), Ads::InterstitialAdShowResult::NoAd);
  EXPECT_EQ(Await(empty->ShowRewarded()), Ads::RewardedAdShowResult::NoAd);
  EXPECT_FALSE(empty->IsRewardedAvailable());
  EXPECT_FALSE(empty->IsInterstitialAvailable());
  EXPECT_TRUE(empty->IsInitializedAndEnabled());
  // A null dictionary passed to New reads back as an empty one, so callers can count it, and
  // GameplayStart below has no network to notify.
  EXPECT_TRUE(empty->adNetworks()->Count() == 0);
  empty->GameplayStart();
}

}  // namespace
