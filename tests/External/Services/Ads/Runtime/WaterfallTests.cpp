/*
 * Checks how a waterfall loads its ad entries and which one it shows. Entries come from a scripted
 * network: a first update makes their units, the test scripts those units, and a second update
 * lets the entries notice that an ad is ready. ShowAdForResult then tries ready entries in order,
 * and a handler decides whether a result ends the show or the next entry gets its turn. Load tests
 * call UpdateState on the waterfall instead and compare the entries' states.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "External/Services/Ads/Runtime/Waterfall.hpp"
#include "engine/console/ConsoleLevel.hpp"
#include "engine/core/Time.hpp"
#include "engine/testing/WorldTest.hpp"
#include "support/Exceptions.hpp"
#include "tests/External/Services/Ads/Runtime/ScriptedAds.hpp"

namespace {

namespace Ads = Quillon::Services::Ads;
using Ads::AdInstance;
using Ads::AdNetworkType;
using Ads::Waterfall;
using AdsTesting::Answer;
using AdsTesting::ScriptedNetwork;
using InterstitialWaterfall = Waterfall<Ads::IInterstitialAd, Ads::InterstitialAd::IResult>;
using RewardedWaterfall = Waterfall<Ads::IRewardedAd, Ads::RewardedAd::IResult>;

// Entry i matches network->interstitials[i] only for the first waterfall a test makes, because the
// shared network appends each new unit to the same list.
class WaterfallTest : public Engine::Testing::WorldTest {
 protected:
  // Interstitial entries "i0", "i1", … of the network; units are made by a first pass that loads nothing.
  std::shared_ptr<InterstitialWaterfall> Interstitials(int32_t count,
                                                       Ads::Data::Config::WaterfallSettings settings = {},
                                                       float canLoadInitialAdAt = 0) {
    std::vector<std::shared_ptr<AdInstance<>::Interstitial>> ads;
    for (int32_t i = 0; i < count; ++i)
      ads.push_back(AdInstance<>::CreateInterstitial(network, "i" + std::to_string(i), settings));
    // Without this pass the network would have no units yet, and a test could not script them
    // before the first load.
    for (const auto& ad : ads) ad->UpdateState(false);
    return std::make_shared<InterstitialWaterfall>(ads, settings, &Engine::Time::unscaledTime,
                                                   &Waterfall<>::HandleInterstitialResult, Ads::AdType::Interstitial,
                                                   canLoadInitialAdAt);
  }
  // Makes entry i ready with the show answer and result.
  void Ready(InterstitialWaterfall& waterfall, size_t i, Answer answer,
             std::shared_ptr<const Ads::InterstitialAd::IResult> result) {
    auto& unit = *network->interstitials.at(i);
    unit.adLoaded = true;
    unit.showAnswer = answer;
    unit.showResult = std::move(result);
    // The entry takes its state from the unit during an update, so it must be refreshed after
    // scripting. Passing false keeps the refresh from starting a load.
    waterfall.debugAllAds()[i]->UpdateState(false);
  }
  template <class W>
  typename W::ShowResult Show(W& waterfall) {
    auto show = waterfall.ShowAdForResult();
    // The bound is large so that a show its unit never answers can still end through the time
    // limit inside its entry.
    StepUntil([&] { return show.IsCompleted(); }, 3000, "the waterfall's show answers");
    return show.Result();
  }
  std::vector<std::string> States(const InterstitialWaterfall& waterfall) {
    std::vector<std::string> states;
    for (const auto& ad : waterfall.debugAllAds()) states.push_back(Support::EnumName(ad->state()));
    return states;
  }

  std::shared_ptr<ScriptedNetwork> network = std::make_shared<ScriptedNetwork>();
};

TEST_F(WaterfallTest, AnEmptyWaterfallHasNothingToShow) {
  auto waterfall = Interstitials(0);
  waterfall->UpdateState();
  EXPECT_FALSE(waterfall->adAvailable());
  EXPECT_TRUE(waterfall->GetAllAvailableAds().empty());
  auto [result, adUnit] = Show(*waterfall);
  EXPECT_TRUE(result.isNone());
  EXPECT_EQ(adUnit, "");
  EXPECT_TRUE(console().Contains(Engine::ConsoleLevel::Log, "Waterfall: Could not find any ad to show."));
}

TEST_F(WaterfallTest, APassWithNothingLoadingStartsEveryInitialEntry) {
  Ads::Data::Config::WaterfallSettings settings;
  settings.maxConcurrentLoadRequests = 1;
  // The cap of one load and the delay until 1000 s would both hold back loads. All three entries
  // start anyway, because neither limit applies to a pass that finds no load running.
  auto waterfall = Interstitials(3, settings, 1000);
  for (auto& unit : network->interstitials) unit->loadAnswer = Answer::Never();
  waterfall->UpdateState();
  EXPECT_EQ(States(*waterfall), (std::vector<std::string>{"Loading", "Loading", "Loading"}));
}

TEST_F(WaterfallTest, WithALoadRunningTheCapAndTheDelayThrottleNewLoads) {
  Ads::Data::Config::WaterfallSettings settings;
  auto waterfall = Interstitials(3, settings);
  // A load that never answers keeps its slot taken for the whole test.
  network->interstitials[0]->loadAnswer = Answer::Never();
  waterfall->debugAllAds()[0]->UpdateState(true);
  // Moves the clock past the initial delay of 0, so that in the next pass the cap alone can hold
  // back a load.
  StepSeconds(1);

  waterfall->UpdateState();  // cap 1: nothing more
  EXPECT_EQ(States(*waterfall), (std::vector<std::string>{"Loading", "Initial", "Initial"}));

  // Makes a new waterfall over the same entries. Their states carry over, so just the cap and the
  // time of the next load change between the steps.
  auto rebuilt = [&](int32_t cap, float canLoadInitialAdAt) {
    settings.maxConcurrentLoadRequests = cap;
    return std::make_shared<InterstitialWaterfall>(waterfall->debugAllAds(), settings, &Engine::Time::unscaledTime,
                                                   &Waterfall<>::HandleInterstitialResult, Ads::AdType::Interstitial,
                                                   canLoadInitialAdAt);
  };
  for (auto& unit : network->interstitials) unit->loadAnswer = Answer::Never();
  waterfall = rebuilt(2, 0);
  waterfall->UpdateState();  // cap 2, the delay past: only the first Initial entry in order
  EXPECT_EQ(States(*waterfall), (std::vector<std::string>{"Loading", "Loading", "Initial"}));
  // Starting a load also sets the earliest time for the next one, 8 s ahead with these default
  // settings.
  EXPECT_FLOAT_EQ(waterfall->canLoadNextAdAt(), Engine::Time::unscaledTime() + 8);

  // Two loads run under a cap of three, so the half second of delay is the only thing that holds
  // back the third entry. It is over after the 0.6 s step below.
  waterfall = rebuilt(3, Engine::Time::unscaledTime() + 0.5f);
  waterfall->UpdateState();  // below the cap, but before the delay ends
  EXPECT_EQ(States(*waterfall)[2], "Initial");
  StepSeconds(0.6f);
  waterfall->UpdateState();
  EXPECT_EQ(States(*waterfall)[2], "Loading");
}

TEST_F(WaterfallTest, AQuickFailureFallsBackToTheNextReadyEntry) {
  auto waterfall = Interstitials(3);
  // Entry 0 fails after 2 s, soon enough to try another. Entry 1 was never made ready and is
  // passed over, so the show goes on with entry 2.
  Ready(*waterfall, 0, Answer::AfterSeconds(2), std::make_shared<const Ads::InterstitialAd::Error>("No fill"));
  Ready(*waterfall, 2, Answer::AfterSeconds(0), Ads::InterstitialAd::Shown::instance);
  EXPECT_EQ(waterfall->GetAllAvailableAds(),
            (std::vector<AdNetworkType>{AdNetworkType::LevelPlay, AdNetworkType::LevelPlay}));
  ExpectConsoleError(
      "Error when trying to show interstitial ad. Ad=[LevelPlay:Interstitial, adUnitName=i0], error=[Error:No fill].");
  auto [result, adUnit] = Show(*waterfall);
  EXPECT_EQ(result.unsafeGet(), Ads::InterstitialAd::Shown::instance);
  EXPECT_EQ(adUnit, "i2");
  EXPECT_EQ(network->interstitials[1]->shows, 0);
  EXPECT_TRUE(console().Contains(Engine::ConsoleLevel::Log, "Ad=[LevelPlay:Interstitial, adUnitName=i2] shown."));
}

TEST_F(WaterfallTest, ASlowFailureReturnsTheError) {
  auto waterfall = Interstitials(2);
  // The failure takes 4 s here, against 2 s in the test above, so the limit for falling back lies
  // between the two. Entry 1 is ready, which shows that the wait and not a lack of ads ends the
  // attempt.
  Ready(*waterfall, 0, Answer::AfterSeconds(4), std::make_shared<const Ads::InterstitialAd::Error>("No fill"));
  Ready(*waterfall, 1, Answer::AfterSeconds(0), Ads::InterstitialAd::Shown::instance);
  ExpectConsoleError("Error when trying to show interstitial ad.");
  ExpectConsoleError("Could not fall back after error, because the wait time was too long.");
  auto [result, adUnit] = Show(*waterfall);
  EXPECT_EQ(result.unsafeGet()->ToString(), "[Error:No fill]");
  EXPECT_EQ(adUnit, "i0");
  EXPECT_EQ(network->interstitials[1]->shows, 0);
}

TEST_F(WaterfallTest, AShowThatTimesOutInsideItsEntryCountsAsShown) {
  auto waterfall = Interstitials(2);
  // The null result is never handed out, because the unit's wait does not end. The entry's own
  // time limit supplies Shown instead, and no fallback to the ready entry 1 follows.
  Ready(*waterfall, 0, Answer::Never(), nullptr);
  Ready(*waterfall, 1, Answer::AfterSeconds(0), Ads::InterstitialAd::Shown::instance);
  auto [result, adUnit] = Show(*waterfall);
  EXPECT_EQ(result.unsafeGet(), Ads::InterstitialAd::Shown::instance);
  EXPECT_EQ(adUnit, "i0");
}

TEST_F(WaterfallTest, ARewardedAdWatchedWithoutRewardReturnsAtOnce) {
  std::vector<std::shared_ptr<AdInstance<>::Rewarded>> ads{AdInstance<>::CreateRewarded(network, "r0", {}),
                                                           AdInstance<>::CreateRewarded(network, "r1", {})};
  for (const auto& ad : ads) ad->UpdateState(false);
  for (auto& unit : network->rewardeds) {
    unit->adLoaded = true;
    // Replaces the rewarding result that the network gives new units. An ad watched without a
    // reward is a final answer and not a failure, so r1 stays unshown although it is ready.
    unit->showResult = std::make_shared<const Ads::RewardedAd::Shown>(false);
  }
  // The second pass lets the entries see the loaded flag that was set after the first one.
  for (const auto& ad : ads) ad->UpdateState(false);
  auto waterfall =
      std::make_shared<RewardedWaterfall>(ads, Ads::Data::Config::WaterfallSettings{}, &Engine::Time::unscaledTime,
                                          &Waterfall<>::HandleRewardedResult, Ads::AdType::Rewarded, 0.f);
  auto [result, adUnit] = Show(*waterfall);
  EXPECT_EQ(result.unsafeGet()->ToString(), "[Shown:userRewarded=False]");
  EXPECT_EQ(adUnit, "r0");
  EXPECT_EQ(network->rewardeds[1]->shows, 0);
}

TEST_F(WaterfallTest, AHandlerAnswerOutsideTheUnionFailsTheShow) {
  auto inner = Interstitials(1);
  Ready(*inner, 0, Answer::AfterSeconds(0), Ads::InterstitialAd::Shown::instance);
  // Reuses the entry already made ready and swaps in a handler that returns null, which is none of
  // the answers the waterfall knows.
  auto waterfall = std::make_shared<InterstitialWaterfall>(
      inner->debugAllAds(), Ads::Data::Config::WaterfallSettings{}, &Engine::Time::unscaledTime,
      [](const auto&, const auto&, bool) { return std::shared_ptr<const Waterfall<>::IAdHandleResult>(); },
      Ads::AdType::Interstitial, 0.f);
  auto show = waterfall->ShowAdForResult();
  StepUntil([&] { return show.IsCompleted(); }, 10, "the show ends");
  // The exception is kept in the task, so it appears when the result is read and not at the call
  // to ShowAdForResult.
  EXPECT_THROW(show.Result(), Support::ArgumentOutOfRangeException);
  // The stock handler is strict in the same way about its input: a null show result matches no
  // known kind.
  EXPECT_THROW(Waterfall<>::HandleInterstitialResult(inner->debugAllAds()[0], nullptr, true),
               Support::ExhaustiveMatchException);
}

}  // namespace
