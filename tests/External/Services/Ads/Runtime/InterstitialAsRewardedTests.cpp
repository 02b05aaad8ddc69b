/*
 * Checks the adapter that lets an interstitial unit serve as a rewarded ad. A scripted
 * interstitial is wrapped once for each test; the test sets what the unit will answer, calls the
 * wrapper, and steps the world until the returned task completes. Loading and unit data pass
 * straight through, while show results are translated from the interstitial union to the rewarded
 * one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "External/Services/Ads/Runtime/AdExtensions.hpp"
#include "External/Services/Ads/Runtime/InterstitialAsRewarded.hpp"
#include "engine/testing/WorldTest.hpp"
#include "support/Exceptions.hpp"
#include "support/ToText.hpp"
#include "tests/External/Services/Ads/Runtime/ScriptedAds.hpp"

namespace {

namespace Ads = Quillon::Services::Ads;
using AdsTesting::ScriptedInterstitial;

class InterstitialAsRewardedTest : public Engine::Testing::WorldTest {
 protected:
  std::shared_ptr<const Ads::RewardedAd::IResult> ShowWrapped(
      std::shared_ptr<const Ads::InterstitialAd::IResult> shown) {
    // The result must be set before TryShow, because the scripted unit copies it when the show
    // starts.
    unit->showResult = std::move(shown);
    Engine::Task<std::shared_ptr<const Ads::RewardedAd::IResult>> show = rewarded->TryShow();
    StepUntil([&] { return show.IsCompleted(); }, 10, "the wrapped show answers");
    return show.Result();
  }

  // Declared before the wrapper because members are initialized in order of declaration and the
  // wrapper is built from this unit.
  std::shared_ptr<ScriptedInterstitial> unit = std::make_shared<ScriptedInterstitial>("cp1", "Interstitial");
  std::shared_ptr<Ads::IRewardedAd> rewarded = Ads::AdExtensions::AsRewardedAd(unit);
};

// An unknown result kind, to show that every consumer matches exhaustively.
class OtherResult final : public Ads::InterstitialAd::IResult {
 public:
  std::string ToString() const override { return "[Other]"; }
};

TEST_F(InterstitialAsRewardedTest, ResultsPrintAsTheirUnionsSay) {
  EXPECT_EQ(Ads::InterstitialAd::Error("Interstitial is not loaded.").ToString(),
            "[Error:Interstitial is not loaded.]");
  EXPECT_EQ(Ads::InterstitialAd::Shown::instance->ToString(), "[Shown]");
  EXPECT_EQ(Ads::RewardedAd::Error("Rewarded is not loaded.").ToString(), "[Error:Rewarded is not loaded.]");
  EXPECT_EQ(Ads::RewardedAd::Shown::success->ToString(), "[Shown:userRewarded=True]");
  EXPECT_EQ(Ads::RewardedAd::Shown(false).ToString(), "[Shown:userRewarded=False]");
}

TEST_F(InterstitialAsRewardedTest, TheWrapperIsTheWrappedUnitUnderARewardedName) {
  unit->adLoaded = true;
  EXPECT_EQ(rewarded->DebugStr(), "[InterstitialAsRewarded:Interstitial]");
  EXPECT_EQ(rewarded->adUnitId(), "cp1");
  EXPECT_TRUE(rewarded->IsAdLoaded());
  EXPECT_TRUE(rewarded->settings().canLoadOutOfPlace);
  Engine::Task<bool> load = rewarded->Load();
  StepUntil([&] { return load.IsCompleted(); }, 10, "the wrapped load answers");
  EXPECT_TRUE(load.Result());
  // One Load on the wrapper reaches the unit exactly once.
  EXPECT_EQ(unit->loads, 1);
  EXPECT_THROW(Ads::AdExtensions::AsRewardedAd(nullptr), Support::ArgumentNullException);
}

TEST_F(InterstitialAsRewardedTest, AShownInterstitialIsAWatchedRewardedAdAndAnErrorKeepsItsText) {
  auto watched =
      std::dynamic_pointer_cast<const Ads::RewardedAd::Shown>(ShowWrapped(Ads::InterstitialAd::Shown::instance));
  ASSERT_TRUE(watched);
  EXPECT_TRUE(watched->userRewarded());
  EXPECT_EQ(watched->ToString(), "[Shown:userRewarded=True]");

  auto failed = ShowWrapped(std::make_shared<const Ads::InterstitialAd::Error>("Interstitial is not loaded."));
  ASSERT_TRUE(std::dynamic_pointer_cast<const Ads::RewardedAd::Error>(failed));
  // The text is carried over bare. Passing on the printed form instead would nest the brackets, as
  // in "[Error:[Error:…]]".
  EXPECT_EQ(failed->ToString(), "[Error:Interstitial is not loaded.]");
}

TEST_F(InterstitialAsRewardedTest, AnyOtherResultFailsTheShowWithAnExhaustiveMatch) {
  unit->showResult = std::make_shared<const OtherResult>();
  // The call stands outside the throw check, as it must not throw itself: the exception is stored
  // in the task and comes out of Result().
  auto show = rewarded->TryShow();
  StepUntil([&] { return show.IsCompleted(); }, 10, "the wrapped show answers");
  EXPECT_THROW(show.Result(), Support::ExhaustiveMatchException);
}

}  // namespace
