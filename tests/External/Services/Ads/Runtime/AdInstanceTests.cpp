/*
 * Drives one AdInstance through its states: Initial, loading, loaded and Penalized. UpdateState
 * does a pass, with its argument allowing or forbidding a new load, and its result tells whether a
 * load began; stepping the world then lets loads, penalties and shows finish. A scripted network
 * hands out units whose load and show answers each test sets before the pass that uses them. Steps
 * are in real seconds, so tests that change the time scale reveal which waits follow scaled time.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "External/Services/Ads/Runtime/AdInstance.hpp"
#include "External/Services/Ads/Runtime/InterstitialAsRewarded.hpp"
#include "engine/console/ConsoleLevel.hpp"
#include "engine/core/Time.hpp"
#include "engine/testing/WorldTest.hpp"
#include "tests/External/Services/Ads/Runtime/ScriptedAds.hpp"

namespace {

namespace Ads = Quillon::Services::Ads;
using Ads::AdInstance;
using State = Ads::AdInstance<>::State;
using Started = Ads::AdInstance<>::StartedLoadingAd;
using AdsTesting::Answer;
using AdsTesting::ScriptedInterstitial;
using AdsTesting::ScriptedNetwork;

class AdInstanceTest : public Engine::Testing::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    instance = AdInstance<>::CreateInterstitial(network, "a1b2c3", Ads::Data::Config::WaterfallSettings{});
  }
  // The unit made by the first pass (the network is initialized).
  ScriptedInterstitial& MadeUnit() {
    // A pass with false makes the unit without loading it, so a test can script the unit before
    // its first load. Later calls return the same unit, as it is made once.
    instance->UpdateState(false);
    return *network->interstitials.at(0);
  }
  bool ConsoleHas(const std::string& fragment) { return console().Contains(Engine::ConsoleLevel::Log, fragment); }

  std::shared_ptr<ScriptedNetwork> network = std::make_shared<ScriptedNetwork>();
  std::shared_ptr<AdInstance<>::Interstitial> instance;
};

// Even passes that allow loading must not create a unit while the network is uninitialized.
TEST_F(AdInstanceTest, ANetworkThatNeverInitializesGetsNoUnitAndNoLoad) {
  network->initialized = false;
  for (int32_t pass = 0; pass < 3; ++pass) {
    EXPECT_EQ(instance->UpdateState(true), Started::No);
    Step();
  }
  EXPECT_EQ(instance->state(), State::Initial);
  EXPECT_FALSE(instance->IsReady());
  EXPECT_TRUE(instance->debugAdUnit().isNone());
  EXPECT_TRUE(network->interstitials.empty());
}

TEST_F(AdInstanceTest, ItMakesItsUnitOnceAndLoadsItWhenAllowed) {
  EXPECT_EQ(instance->DebugName(), "[LevelPlay:Interstitial, adUnitName=a1b2c3]");
  EXPECT_EQ(instance->UpdateState(false), Started::No);
  EXPECT_EQ(instance->state(), State::Initial);
  ASSERT_EQ(network->interstitials.size(), 1u);
  EXPECT_EQ(instance->debugAdUnit().unsafeGet(), network->interstitials[0]);

  EXPECT_EQ(instance->UpdateState(true), Started::Yes);
  EXPECT_TRUE(instance->IsLoading());
  // A pass during a running load starts no second one, which the load count of 1 below confirms.
  EXPECT_EQ(instance->UpdateState(true), Started::No);
  StepFrames(2);
  EXPECT_TRUE(instance->IsReady());
  EXPECT_EQ(network->interstitials.size(), 1u);
  EXPECT_EQ(network->interstitials[0]->loads, 1);

  network->interstitials[0]->adLoaded = false;  // used or expired elsewhere
  // The unit no longer reports an ad, so the state falls back to Initial; passing false prevents
  // an immediate reload that would hide that.
  EXPECT_EQ(instance->UpdateState(false), Started::No);
  EXPECT_EQ(instance->state(), State::Initial);
}

TEST_F(AdInstanceTest, AFailedLoadIsPenalizedForRealSecondsWhateverTheTimeScale) {
  // The rounds share one instance, so each must end in Initial for the next load to start.
  for (float scale : {0.f, 1.f, 4.f}) {
    SCOPED_TRACE(scale);
    ScriptedInterstitial& unit = MadeUnit();
    unit.loadResult = false;
    Engine::Time::set_timeScale(scale);
    ASSERT_EQ(instance->UpdateState(true), Started::Yes);
    StepFrames(2);
    EXPECT_EQ(instance->state(), State::Penalized);
    // The penalty lasts 10 real seconds: it still holds at 9.9 and is over at about 10.1, even
    // with the time scale at 0.
    StepSeconds(9.9f);
    EXPECT_EQ(instance->UpdateState(true), Started::No);
    EXPECT_EQ(instance->state(), State::Penalized);
    StepSeconds(0.2f);
    EXPECT_EQ(instance->state(), State::Initial);
  }
}

TEST_F(AdInstanceTest, ALoadThatNeverAnswersTimesOutOnScaledTimeAndIsPenalized) {
  ScriptedInterstitial& unit = MadeUnit();
  unit.loadAnswer = Answer::Never();
  // At scale 2 the 60 scaled seconds of the load timeout pass in 30 real ones: 29.9 gives 59.8 and
  // is still loading, 30.1 gives 60.2 and is penalized.
  Engine::Time::set_timeScale(2);
  ASSERT_EQ(instance->UpdateState(true), Started::Yes);
  StepSeconds(29.9f);
  EXPECT_TRUE(instance->IsLoading());
  StepSeconds(0.2f);
  EXPECT_EQ(instance->state(), State::Penalized);
}

TEST_F(AdInstanceTest, ALoadThatThrowsIsAFailureWithAnError) {
  ScriptedInterstitial& unit = MadeUnit();
  unit.loadThrows = true;
  // An exception from the unit does not escape the pass; it is logged with its type name and then
  // penalized like an ordinary failed load.
  ExpectConsoleError(
      "AdInstance: [LevelPlay:Interstitial, adUnitName=a1b2c3]: Load failed with an exception: "
      "System.InvalidOperationException: the network broke");
  ASSERT_EQ(instance->UpdateState(true), Started::Yes);
  StepFrames(2);
  EXPECT_EQ(instance->state(), State::Penalized);
}

TEST_F(AdInstanceTest, AnAdFoundLoadedDuringThePenaltyWinsOverIt) {
  ScriptedInterstitial& unit = MadeUnit();
  unit.loadResult = false;
  ASSERT_EQ(instance->UpdateState(true), Started::Yes);
  StepFrames(2);
  ASSERT_EQ(instance->state(), State::Penalized);
  unit.adLoaded = true;  // the network reloaded by itself
  // The pass asks the unit for an ad even while penalized, so the state becomes loaded without a
  // new load.
  EXPECT_EQ(instance->UpdateState(true), Started::No);
  EXPECT_TRUE(instance->IsReady());
  // The penalty timer keeps running after the state changed. When it ends it finds Loaded, logs
  // this error and leaves the state alone.
  ExpectConsoleError("Ad was penalized, but state was Loaded after penalty.");
  StepSeconds(10.1f);
  EXPECT_TRUE(instance->IsReady());
}

TEST_F(AdInstanceTest, AUnitThatMayNotLoadOutOfPlaceIsTakenWithAnError) {
  ScriptedInterstitial& unit = MadeUnit();
  // The flag does not block the ad: it is accepted as loaded, but with an error that names the
  // state it arrived in.
  unit.canLoadOutOfPlace = false;
  unit.adLoaded = true;
  ExpectConsoleError("Ad state changed to loaded out of place. Current state Initial.");
  EXPECT_EQ(instance->UpdateState(true), Started::No);
  EXPECT_TRUE(instance->IsReady());
}

TEST_F(AdInstanceTest, AShowStartsOverAtOnceAndAnswersWithTheResult) {
  ScriptedInterstitial& unit = MadeUnit();
  unit.adLoaded = true;
  instance->UpdateState(false);
  unit.showResult = std::make_shared<const Ads::InterstitialAd::Error>("No fill");
  unit.showAnswer = Answer::AfterSeconds(1);
  auto show = instance->Show();
  // The instance is free for its next load as soon as Show returns, while the result is still a
  // second away. The log names Loaded, so it was written before the reset.
  EXPECT_EQ(instance->state(), State::Initial);
  EXPECT_TRUE(ConsoleHas("Showing ad. Current state Loaded."));
  StepUntil([&] { return show.IsCompleted(); }, 60, "the show answers");
  EXPECT_EQ(show.Result()->ToString(), "[Error:No fill]");
  EXPECT_TRUE(ConsoleHas(
      "AdInstance: [LevelPlay:Interstitial, adUnitName=a1b2c3]: Ad showed successfully, result - [Error:No fill]."));
}

TEST_F(AdInstanceTest, AShowAnsweringAfterThirtyScaledSecondsCountsAsShown) {
  ScriptedInterstitial& unit = MadeUnit();
  unit.adLoaded = true;
  instance->UpdateState(false);
  unit.showResult = std::make_shared<const Ads::InterstitialAd::Error>("late");
  // The scripted answer comes after 31 scaled seconds, later than the 30 the instance waits, so
  // the "late" error never becomes the result.
  unit.showAnswer = Answer::AfterSeconds(31);
  Engine::Time::set_timeScale(0.5f);
  auto show = instance->Show();
  // At scale 0.5, 59.9 real seconds are 29.95 scaled and the show is pending; 60.1 are 30.05, past
  // the limit.
  StepSeconds(59.9f);
  EXPECT_FALSE(show.IsCompleted());
  StepSeconds(0.2f);
  ASSERT_TRUE(show.IsCompleted());
  EXPECT_EQ(show.Result(), Ads::InterstitialAd::Shown::instance);
  EXPECT_TRUE(ConsoleHas("Time out while waiting for a result. Returning success result."));
}

TEST_F(AdInstanceTest, TheRewardedFactoriesMakeRewardedEntries) {
  auto rewarded = AdInstance<>::CreateRewarded(network, "r1", {});
  auto wrapped = AdInstance<>::CreateInterstitialAsRewarded(network, "i1", {});
  EXPECT_EQ(rewarded->DebugName(), "[LevelPlay:Rewarded, adUnitName=r1]");
  EXPECT_EQ(wrapped->DebugName(), "[LevelPlay:Rewarded, adUnitName=i1]");
  rewarded->UpdateState(false);
  wrapped->UpdateState(false);
  // Only the plain rewarded entry asks the network for a rewarded unit; the wrapped one asks for
  // an interstitial and puts InterstitialAsRewarded around it.
  EXPECT_EQ(network->rewardeds.size(), 1u);
  ASSERT_EQ(network->interstitials.size(), 1u);
  auto unit = std::dynamic_pointer_cast<Ads::InterstitialAsRewarded>(wrapped->debugAdUnit().unsafeGet());
  ASSERT_TRUE(unit);
  EXPECT_EQ(unit->interstitialAd(), network->interstitials[0]);

  network->interstitials[0]->adLoaded = true;
  wrapped->UpdateState(false);
  auto show = wrapped->Show();
  StepUntil([&] { return show.IsCompleted(); }, 10, "the show answers");
  // Showing the wrapped interstitial counts as having earned the reward.
  EXPECT_EQ(show.Result()->ToString(), "[Shown:userRewarded=True]");
}

}  // namespace
