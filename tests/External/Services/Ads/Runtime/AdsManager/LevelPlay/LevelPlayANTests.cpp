/*
 * Tests the LevelPlay network against a fake mediation SDK, from start-up to the result of a shown
 * ad. Network() builds the network and starts the SDK, units are created from it, and results are
 * seen in three places: the SDK call log, the recorded analytics events and the revenues held by
 * the attribution fake. SDK answers are scripted per operation or fired by hand, and tasks advance
 * as the world is stepped. A scripted answer must therefore be in place before the call that uses
 * it, and Init scripts before Network().
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "External/Services/Ads/Runtime/AdsManager/LevelPlay/LevelPlayAN.Interstitial.hpp"
#include "External/Services/Ads/Runtime/AdsManager/LevelPlay/LevelPlayAN.Rewarded.hpp"
#include "External/Services/Ads/Runtime/AdsManager/LevelPlay/LevelPlayAN.hpp"
#include "External/Services/Ads/Runtime/SingularManager.hpp"
#include "engine/console/ConsoleLevel.hpp"
#include "engine/core/Time.hpp"
#include "engine/ports/FakeAdMediation.hpp"
#include "engine/ports/FakeInstallAttribution.hpp"
#include "engine/ports/ScriptedResult.hpp"
#include "engine/scenes/AssetStore.hpp"
#include "engine/scenes/TextAsset.hpp"
#include "engine/testing/WorldTest.hpp"
#include "support/Exceptions.hpp"
#include "tests/External/Services/Ads/Runtime/ScriptedAds.hpp"

namespace {

namespace Ads = Quillon::Services::Ads;
using Ads::LevelPlayAN;
using Engine::Ports::ScriptedResult;

class LevelPlayANTest : public Engine::Testing::WorldTest {
 protected:
  // The reporter gets a SingularManager, so that impression revenue reaches the attribution fake
  // that the tests read.
  void SetUp() override {
    WorldTest::SetUp();
    Defaults(R"({"m_Data": []})");
    analytics = std::make_unique<AdsTesting::RecordedAnalytics>();
    reporter = std::make_shared<Ads::AdEventsReporter>(std::make_shared<Ads::SingularManager>());
  }
  void TearDown() override {
    analytics.reset();
    WorldTest::TearDown();
  }
  // The remote-configuration defaults; read at the first configuration lookup of the test.
  static void Defaults(const std::string& json) {
    // A test may call this again after SetUp to replace the empty data, as long as it does so
    // before creating the network or units that look up a value.
    const std::string path = "Builder-Generated/RemoteConfigData";
    Engine::AssetStore::current().AddAsset(path, std::make_shared<Engine::TextAsset>(path, json));
  }
  std::shared_ptr<LevelPlayAN> Network() {
    Ads::Data::Config config;
    config.levelPlay = Ads::Data::Config::LevelPlay{"app-key-1"};
    // New begins the SDK start at once, so Init scripts and expected errors must be registered
    // earlier.
    return LevelPlayAN::New(config, reporter);
  }
  // The mediation calls so far, as "Operation(arguments)".
  std::vector<std::string> Calls() {
    std::vector<std::string> calls;
    for (const auto& call : ports().adMediation->log().calls())
      calls.push_back(call.operation + "(" + call.arguments + ")");
    return calls;
  }
  // The tests use this after creating the unit with that id, since that is what makes the SDK
  // object.
  Engine::Ports::FakeAdObject& Sdk(const std::string& id) { return *ports().adMediation->ad(id); }
  template <class T>
  T Await(const Engine::Task<T>& task, int32_t frames = 500) {
    // Steps frames until the task is done. A test that passes a small frame limit thereby also
    // checks that the answer comes quickly.
    StepUntil([&] { return task.IsCompleted(); }, frames, "the task completes");
    return task.Result();
  }
  // A unit of the network with a loaded house ad.
  template <class Unit>
  std::shared_ptr<Unit> Loaded(std::shared_ptr<Unit> unit) {
    // The load also records a CanShow event, so the event lists of tests using this helper begin
    // with "ADS_CS".
    EXPECT_TRUE(Await(unit->Load()));
    return unit;
  }

  std::shared_ptr<Ads::AdEventsReporter> reporter;
  std::unique_ptr<AdsTesting::RecordedAnalytics> analytics;
};

TEST_F(LevelPlayANTest, ItStartsTheSdkChildDirectedWithTheAppKey) {
  auto network = Network();
  EXPECT_TRUE(console().Contains(Engine::ConsoleLevel::Log, "LevelPlayAN: Initializing LevelPlay"));
  // The whole list is compared in order: privacy and child settings must reach the SDK before
  // Init. The log masks the key, showing just its length, 9 for "app-key-1".
  EXPECT_EQ(Calls(),
            (std::vector<std::string>{
                "SetMetaData(is_deviceid_optout, true)", "SetMetaData(do_not_sell, true)",
                "SetMetaData(is_child_directed, true)", "SetMetaData(AdMob_TFCD, true)",
                "SetMetaData(AdMob_TFUA, true)", "SetMetaData(AdMob_MaxContentRating, MAX_AD_CONTENT_RATING_G)",
                "SetMetaData(Google_Family_Self_Certified_SDKS, true)", "SetMetaData(DT_IsChild, true)",
                "SetMetaData(DT_COPPA, true)", "SetMetaData(Mintegral_COPPA, true)",
                "SetMetaData(EngineAds_coppa, true)", "SetMetaData(Vungle_coppa, true)", "SetCcpa(true)",
                "SetCoppa(true)", "SetNetworkConsents()", "SetConsent(false)", "Init(<secret: 9 characters>)"}));
  EXPECT_EQ(network->GetAdNetworkType(), Ads::AdNetworkType::LevelPlay);
  // The SDK answers on a later frame, so the network is not initialized right after New.
  EXPECT_FALSE(network->IsInitialized());
  Step();
  EXPECT_TRUE(network->IsInitialized());
  EXPECT_TRUE(console().Contains(Engine::ConsoleLevel::Log, "LevelPlayAN: [OnInitSuccess]"));

  // Without a LevelPlay section there is no app key, and construction throws instead of starting
  // the SDK.
  Ads::Data::Config withoutKey;
  EXPECT_THROW(LevelPlayAN::New(withoutKey, reporter), Support::ArgumentException);
}

TEST_F(LevelPlayANTest, AFailedStartIsRetriedEverySixtyScaledSecondsUntilItSucceeds) {
  // Two failures are queued; the third Init finds no script left and succeeds, the fake's default.
  ports().adMediation->script().Add("Init", ScriptedResult::Fails(509, "no network"));
  ports().adMediation->script().Add("Init", ScriptedResult::Fails(509, "no network"));
  ExpectConsoleError("LevelPlayAN: [OnInitFailed: code 509: no network]");
  auto network = Network();
  Engine::Time::set_timeScale(2);
  // At scale 2 the 60 scaled seconds take 30 real ones: 29.9 gives 59.8, too early, and 0.2 more
  // gives 60.2, past the first retry.
  StepSeconds(29.9f);
  EXPECT_EQ(ports().adMediation->log().Count("Init"), 1);
  StepSeconds(0.2f);
  EXPECT_EQ(ports().adMediation->log().Count("Init"), 2);
  EXPECT_TRUE(console().Contains(Engine::ConsoleLevel::Log, "LevelPlayAN: [Retrying LevelPlay initialization]"));
  StepSeconds(30.1f);
  EXPECT_EQ(ports().adMediation->log().Count("Init"), 3);
  Step();
  EXPECT_TRUE(network->IsInitialized());
  // 61 real seconds are 122 scaled, enough for two more retries, yet the count stays at 3 because
  // success ends the loop.
  StepSeconds(61);
  EXPECT_EQ(ports().adMediation->log().Count("Init"), 3);
}

TEST_F(LevelPlayANTest, AnImpressionReportsItsRevenueInDollarsForTheServingNetwork) {
  auto network = Network();
  ports().adMediation->FireImpression({"auction-1", "mediation-unit", "interstitial", "house", "House", 0.25});
  // An impression without revenue is still reported, with value 0, so attribution receives both.
  ports().adMediation->FireImpression({"auction-2", "mediation-unit", "rewarded", "house", "House", std::nullopt});
  StepFrames(2);
  EXPECT_EQ(
      ports().installAttribution->revenues(),
      (std::vector<Engine::Ports::AdRevenue>{{"IronSource", "USD", 0.25, "house"}, {"IronSource", "USD", 0, "house"}}));
  ASSERT_EQ(analytics->impressions.size(), 2u);
  // Here the platform is "IronSource" and the format is the SDK's own text, unlike impressions
  // built by ToAdImpression.
  EXPECT_EQ(analytics->impressions[0].ToString(),
            "[adPlatform=IronSource, adSource=house, adFormat=interstitial,adUnitName=mediation-unit, currency=USD, "
            "value=0.25]");
  EXPECT_TRUE(console().Contains(Engine::ConsoleLevel::Log, "LevelPlayAN: ImpressionDataReadyEvent auction auction-1"));
}

TEST_F(LevelPlayANTest, TheRemoteFloorInCentsBecomesTheUnitsBidFloorInDollars) {
  // 150 cents become a floor of 1.5 dollars. This must come before the units are created, as the
  // value is read from these defaults.
  Defaults(R"({"m_Data": [{"Key": "AdsECPMFloorCents", "Type": 1, "LongValue": 150}]})");
  auto network = Network();
  network->CreateInterstitialAdUnit("a1");
  network->CreateRewardedAdUnit("r1");
  EXPECT_EQ(Calls()[Calls().size() - 2], "CreateAd(Interstitial, a1, floor 1.5)");
  EXPECT_EQ(Calls().back(), "CreateAd(Rewarded, r1, floor 1.5)");
}

TEST_F(LevelPlayANTest, WithoutARemoteFloorUnitsHaveNone) {
  auto network = Network();
  auto unit = network->CreateInterstitialAdUnit("a1");
  // With no floor configured the call has no floor argument at all, rather than a floor of 0.
  EXPECT_EQ(Calls().back(), "CreateAd(Interstitial, a1)");
  EXPECT_EQ(unit->DebugStr(), "Interstitial");
  EXPECT_EQ(network->CreateRewardedAdUnit("r1")->DebugStr(), "Rewarded");
  EXPECT_TRUE(unit->settings().canLoadOutOfPlace);
  EXPECT_EQ(LevelPlayAN::Interstitial::ADS_ECPM_FLOOR_CENTS, "AdsECPMFloorCents");
  EXPECT_EQ(LevelPlayAN::Rewarded::NETWORK_TYPE, Ads::AdNetworkType::LevelPlay);
}

TEST_F(LevelPlayANTest, AnInterstitialLoadReportsCanShowOrRequestFail) {
  auto network = Network();
  auto unit = std::dynamic_pointer_cast<LevelPlayAN::Interstitial>(network->CreateInterstitialAdUnit("a1"));
  EXPECT_TRUE(unit->lastLoadedAdInfo().isNone());
  EXPECT_TRUE(Await(unit->Load()));
  EXPECT_TRUE(unit->IsAdLoaded());
  EXPECT_EQ(unit->lastLoadedAdInfo().unsafeGet().auctionId, "house-1");
  EXPECT_EQ(analytics->names, (std::vector<std::string>{"ADS_CS_LP_a1"}));
  EXPECT_EQ(analytics->parameters[0][0], "[auctionId -> house-1]");

  // Script keys join the operation and the unit id, so this failure affects only loads of "a1".
  // The earlier load had no script and succeeded.
  ports().adMediation->script().Add("Load:a1", ScriptedResult::Fails(509, "No fill"));
  EXPECT_FALSE(Await(unit->Load()));
  EXPECT_EQ(analytics->names.back(), "ADS_RF_LP_a1");
  // A failed load has no ad to describe, so its event carries no parameters even though an earlier
  // ad is remembered.
  EXPECT_TRUE(analytics->parameters.back().empty());
  EXPECT_TRUE(console().Contains(Engine::ConsoleLevel::Warning,
                                 "LevelPlayAN: [OnAdLoadFailedEvent:[errorCode=509, ErrorMessage=No fill]]"));
  // The failure does not overwrite the information from the last successful load.
  EXPECT_EQ(unit->lastLoadedAdInfo().unsafeGet().auctionId, "house-1");
}

TEST_F(LevelPlayANTest, ARewardedLoadFailureIsAnError) {
  auto network = Network();
  auto unit = network->CreateRewardedAdUnit("r1");
  ports().adMediation->script().Add("Load:r1", ScriptedResult::Fails(509, "No fill"));
  // A failed rewarded load is logged as an error, whereas the interstitial logs a warning; the
  // analytics event differs only in the unit name.
  ExpectConsoleError("Failed to load LevelPlay Rewarded Ad with error: code 509: No fill");
  EXPECT_FALSE(Await(unit->Load()));
  EXPECT_EQ(analytics->names, (std::vector<std::string>{"ADS_RF_LP_r1"}));
}

TEST_F(LevelPlayANTest, TwoWaitingLoadsBothAnswerWithTheNextSdkEvent) {
  auto network = Network();
  auto unit = network->CreateInterstitialAdUnit("a1");
  // Both loads are left unanswered so that the single FireLoaded below has to complete them
  // together.
  ports().adMediation->script().Add("Load:a1", ScriptedResult::Never());
  ports().adMediation->script().Add("Load:a1", ScriptedResult::Never());
  auto first = unit->Load();
  auto second = unit->Load();
  StepSeconds(1);
  EXPECT_FALSE(first.IsCompleted());
  Sdk("a1").FireLoaded();
  EXPECT_TRUE(Await(first));
  EXPECT_TRUE(Await(second));
  // Each waiting load reports for itself, so one SDK event gives two CanShow events.
  EXPECT_EQ(analytics->names, (std::vector<std::string>{"ADS_CS_LP_a1", "ADS_CS_LP_a1"}));
}

TEST_F(LevelPlayANTest, AShowWithoutAReadyAdFailsAtOnce) {
  auto network = Network();
  auto interstitial = network->CreateInterstitialAdUnit("a1")->TryShow();
  auto rewarded = network->CreateRewardedAdUnit("r1")->TryShow();
  // No frame is stepped before this: the tasks must already be complete when TryShow returns, with
  // no analytics event and no Show call to the SDK.
  ASSERT_TRUE(interstitial.IsCompleted());
  ASSERT_TRUE(rewarded.IsCompleted());
  EXPECT_EQ(interstitial.Result()->ToString(), "[Error:Interstitial is not loaded.]");
  EXPECT_EQ(rewarded.Result()->ToString(), "[Error:Rewarded is not loaded.]");
  EXPECT_TRUE(analytics->names.empty());
  EXPECT_EQ(ports().adMediation->log().Count("Show"), 0);
}

TEST_F(LevelPlayANTest, AShownInterstitialReportsEveryStepUntilItCloses) {
  auto network = Network();
  auto unit = Loaded(network->CreateInterstitialAdUnit("a1"));
  auto show = unit->TryShow();
  // The SDK is asked to show only after a delay of 0.1 scaled seconds, so nothing is logged at
  // 0.08.
  StepSeconds(0.08f);
  EXPECT_EQ(ports().adMediation->log().Count("Show"), 0);  // shown 0.1 s of scaled time later
  EXPECT_EQ(Await(show)->ToString(), "[Shown]");
  // Can show, pre-show, shown and watched successfully, in that order. The last is reported when
  // the ad closes, and carries the parameters of the loaded ad.
  EXPECT_EQ(analytics->names,
            (std::vector<std::string>{"ADS_CS_LP_a1", "ADS_PS_LP_a1", "ADS_S_LP_a1", "ADS_WS_LP_a1"}));
  EXPECT_EQ(analytics->parameters[1].size(), 9u);
  EXPECT_EQ(analytics->parameters[3][0], "[auctionId -> house-1]");
}

TEST_F(LevelPlayANTest, AnInterstitialWhoseDisplayFailsAnswersAnErrorAtOnce) {
  auto network = Network();
  auto unit = Loaded(network->CreateInterstitialAdUnit("a1"));
  ports().adMediation->script().Add("Show:a1", ScriptedResult::Fails(509, "Display failed"));
  ExpectConsoleError("LevelPlayAN: [OnAdDisplayFailedEvent:[errorCode=509, ErrorMessage=Display failed]]");
  auto show = unit->TryShow();
  // The limit of 10 frames shows that the failure ends the wait directly.
  EXPECT_EQ(Await(show, 10)->ToString(), "[Error:OnAdDisplayFailedEvent:[errorCode=509, ErrorMessage=Display failed]]");
  // There is no "ADS_S" event, as the ad never appeared; pre-show is followed directly by
  // show-failed.
  EXPECT_EQ(analytics->names, (std::vector<std::string>{"ADS_CS_LP_a1", "ADS_PS_LP_a1", "ADS_SF_LP_a1"}));
}

TEST_F(LevelPlayANTest, TheFirstPreShowOfAnAdTheUnitNeverLoadedCarriesNoParameters) {
  auto network = Network();
  auto unit = network->CreateInterstitialAdUnit("a1");
  Sdk("a1").FireLoaded();  // the SDK loaded by itself
  Step();
  ASSERT_TRUE(unit->IsAdLoaded());
  auto show = unit->TryShow();
  // Pre-show is reported inside TryShow, before any further frame. The unit did not load this ad
  // itself, so it has no remembered information to send as parameters.
  EXPECT_EQ(analytics->names, (std::vector<std::string>{"ADS_PS_LP_a1"}));
  EXPECT_TRUE(analytics->parameters[0].empty());
  EXPECT_EQ(Await(show)->ToString(), "[Shown]");
}

// Brings a rewarded ad to the point where it is on screen and its show task is pending. Show is
// scripted never to answer, so each test fires the close, reward or failure itself and controls
// their order and timing.
class LevelPlayRewardedTest : public LevelPlayANTest {
 protected:
  void SetUp() override {
    LevelPlayANTest::SetUp();
    network = Network();
    unit = Loaded(network->CreateRewardedAdUnit("r1"));
    ports().adMediation->script().Add("Show:r1", ScriptedResult::Never());
    show = unit->TryShow();
    // The Show call comes after the short delay, so the fixture waits for it before firing the
    // displayed event.
    StepUntil([&] { return ports().adMediation->log().Count("Show") == 1; }, 20, "the SDK is asked to show");
    Sdk("r1").FireDisplayed();
    Step();
  }

  std::shared_ptr<LevelPlayAN> network;
  std::shared_ptr<Ads::IRewardedAd> unit;
  Engine::Task<std::shared_ptr<const Ads::RewardedAd::IResult>> show;
};

TEST_F(LevelPlayRewardedTest, ARewardSoonAfterTheCloseStillCounts) {
  Sdk("r1").FireClosed();
  // The close alone does not settle the result: half a second later the task still waits, and the
  // reward arriving then turns it into a success.
  StepSeconds(0.5f);
  EXPECT_FALSE(show.IsCompleted());
  Sdk("r1").FireRewarded({"coins", 1});
  EXPECT_EQ(Await(show)->ToString(), "[Shown:userRewarded=True]");
  EXPECT_EQ(analytics->names,
            (std::vector<std::string>{"ADS_CS_LP_r1", "ADS_PS_LP_r1", "ADS_S_LP_r1", "ADS_WS_LP_r1"}));
}

TEST_F(LevelPlayRewardedTest, AnAdClosedWithoutARewardIsCanceled) {
  Sdk("r1").FireClosed();
  // At 0.9 seconds after the close the unit is still waiting for a reward; with none arriving, it
  // then answers userRewarded=False and reports "ADS_WC" instead of "ADS_WS".
  StepSeconds(0.9f);
  EXPECT_FALSE(show.IsCompleted());
  EXPECT_EQ(Await(show)->ToString(), "[Shown:userRewarded=False]");
  EXPECT_EQ(analytics->names.back(), "ADS_WC_LP_r1");
}

TEST_F(LevelPlayRewardedTest, ADisplayFailureAnswersAnErrorWithoutWaitingForAReward) {
  Sdk("r1").FireDisplayFailed({509, "Display failed"});
  // Three frames are far less than the wait for a reward after a close, so a display failure must
  // skip that wait.
  EXPECT_EQ(Await(show, 3)->ToString(), "[Error:OnAdDisplayFailedEvent:[errorCode=509, ErrorMessage=Display failed]]");
  EXPECT_EQ(analytics->names.back(), "ADS_SF_LP_r1");
  // Stepping past the reward wait checks that no late canceled event follows the failure.
  StepSeconds(2);
  EXPECT_EQ(analytics->names.back(), "ADS_SF_LP_r1");
}

}  // namespace
