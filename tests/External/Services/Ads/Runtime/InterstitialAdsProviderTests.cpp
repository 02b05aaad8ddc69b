/*
 * Checks when InterstitialAdsProvider lets an interstitial be shown and what a finished show
 * changes in its counts. A test announces remote caps, builds the provider over a fake manager,
 * moves game time or registers events, and compares the text of the provider's answer with an
 * expected one. Shows go through the CanShow object that the provider returns, so the count, the
 * gap and the stored total move as they do in play. The caps have to be announced before the
 * provider is built, and the test must keep the manager alive, because the provider holds it
 * weakly.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "External/Services/Ads/Runtime/InterstitialAdsProvider.hpp"
#include "External/Services/Ads/Runtime/InterstitialAdsProviderExts.hpp"
#include "External/Services/Utils/Runtime/persistence/IStoredValue.hpp"
#include "External/Services/Utils/Runtime/persistence/PrefVal.hpp"
#include "engine/async/Waits.hpp"
#include "support/ToText.hpp"
#include "tests/External/Services/Ads/Runtime/AdsManagerTesting.hpp"

namespace {

namespace Ads = Quillon::Services::Ads;
using Ads::InterstitialAdShowResult;
using Ads::InterstitialAdsProvider;
using Ads::InterstitialAdsProviderExts::AsCanShow;
using AdsTesting::Remote;

constexpr const char* kNotEnoughLevels = "[InterstitialShouldNotBeShown: reason=NotEnoughLevelsChanged]";
constexpr const char* kTooSoon = "[InterstitialShouldNotBeShown: reason=AdShownInPastSeconds]";
constexpr const char* kSessionFull = "[InterstitialShouldNotBeShown: reason=TooManyAdsShownThisSession]";
constexpr const char* kPeriodFull = "[InterstitialShouldNotBeShown: reason=TooManyAdsShownInPeriod]";

// The manager side of the caps: whether an ad is ready, and how its shows end (a frame later).
class FakeManager final : public InterstitialAdsProvider::IManager {
 public:
  bool available = true;
  InterstitialAdShowResult result = InterstitialAdShowResult::Shown;
  int32_t shows = 0;

  bool IsInterstitialAvailable() const override { return available; }
  Engine::Task<InterstitialAdShowResult> TryShowInterstitial() override {
    ++shows;
    // The show is counted in the plain call, before the coroutine waits its frame. The result goes
    // in by value, so changing `result` later does not alter a show already under way.
    return Answer(result);
  }

 private:
  static Engine::Task<InterstitialAdShowResult> Answer(InterstitialAdShowResult result) {
    co_await Engine::Async::NextFrame();
    co_return result;
  }
};

// Each test holds the only lasting reference to the manager, next to the provider under test. The
// caps that Start fills in are loose enough that a test meets just the cap it sets itself.
class InterstitialAdsProviderTest : public AdsTesting::AdsManagerTest {
 protected:
  // Announces the caps (no level or gap cap and a wide period unless given) and makes the provider.
  void Start(Remote caps) {
    Remote remote{{"IAds_LevelsChangedBeforeShow", int64_t{0}},
                  {"IAds_SecondsBetweenAds", int64_t{0}},
                  {"IAds_PeriodInterstitialCount", int64_t{100}},
                  {"IAds_PeriodInterstitialDurationMinutes", int64_t{10}}};
    // The caller's caps overwrite the loose ones key by key, so a test names only what it is
    // about.
    for (auto& [key, value] : caps) remote[key] = value;
    Defaults("{}");
    Announce(std::move(remote));
    manager = std::make_shared<FakeManager>();
    provider = std::make_shared<InterstitialAdsProvider>(manager);
  }
  std::string Ask() { return Support::Text(provider->TryGetInterstitial()); }
  // Shows through the CanShow the provider answers now; false when it answers another result.
  bool Show() {
    // Asks again at each call, so a show must pass every cap at that moment. A refusal is reported
    // as a test failure as well as returned as false.
    auto canShow = AsCanShow(provider->TryGetInterstitial());
    if (canShow.isNone()) {
      ADD_FAILURE() << "no CanShow";
      return false;
    }
    return Await(canShow.unsafeGet()->Show());
  }
  // Game time moves in quarter seconds.
  void Wait(float seconds) { StepSeconds(seconds, 0.25f); }
  // Opens the device-wide count under the key the provider also uses. Tests can therefore read
  // what a show stored, or set a total to pick another gap.
  static std::shared_ptr<Quillon::Services::Utils::IStoredValue<uint32_t>> ShownTotal() {
    return Quillon::Services::Utils::PrefVal::UInt("InterstitialsShownTotal", 0);
  }

  std::shared_ptr<FakeManager> manager;
  std::shared_ptr<InterstitialAdsProvider> provider;
};

TEST_F(InterstitialAdsProviderTest, TheLevelCapHoldsUntilEnoughLevelChangesComparedAsSigned64BitNumbers) {
  Start({{"IAds_LevelsChangedBeforeShow", int64_t{2}}});
  EXPECT_EQ(Ask(), kNotEnoughLevels);
  provider->RegisterLevelChange();
  EXPECT_EQ(Ask(), kNotEnoughLevels) << "one change of two";
  provider->RegisterLevelChange();
  EXPECT_EQ(Ask(), "CanShow");
  EXPECT_TRUE(Show());
  EXPECT_EQ(Ask(), "CanShow") << "the counter is never reset within a session";

  struct Case {
    int64_t levels;
    int32_t changes;
    const char* answer;
  };
  // With a cap of -5, zero changes already suffice. The low 32 bits of 2^40 are all zero, so a
  // comparison cut to 32 bits would let three changes pass; the refusal shows that the full number
  // is compared.
  for (const Case& c : {Case{-5, 0, "CanShow"}, Case{int64_t{1} << 40, 3, kNotEnoughLevels}}) {
    SCOPED_TRACE(c.levels);
    RelaunchClean();
    Start({{"IAds_LevelsChangedBeforeShow", c.levels}});
    for (int32_t i = 0; i < c.changes; ++i) provider->RegisterLevelChange();
    EXPECT_EQ(Ask(), c.answer);
  }
}

TEST_F(InterstitialAdsProviderTest, TheGapIsTheElementForTheDevicesShownTotalCountedFromTheProvidersCreation) {
  Defaults("{}");
  // Ten seconds pass before the provider exists. Were the gap counted from the start of the game,
  // the first request below would come at 39 s and pass the 30 s gap.
  Wait(10);
  Announce({{"IAds_GapsBetweenAds", std::string("[30, 60, 90]")},
            {"IAds_SecondsBetweenAds", int64_t{1000}},
            {"IAds_PeriodInterstitialCount", int64_t{100}},
            {"IAds_PeriodInterstitialDurationMinutes", int64_t{10}},
            {"IAds_LevelsChangedBeforeShow", int64_t{0}}});
  manager = std::make_shared<FakeManager>();
  provider = std::make_shared<InterstitialAdsProvider>(manager);
  auto total = ShownTotal();
  Wait(29);
  EXPECT_EQ(Ask(), kTooSoon) << "29 s after the creation, the first gap is 30 s";
  Wait(2);
  EXPECT_EQ(Ask(), "CanShow");
  // The total is the index into the list and is read anew at each request. With 31 s elapsed,
  // index 7 falls past the three elements and takes the last, 90 s; index 1 takes 60 s. Both
  // refuse.
  total->Set(7);
  EXPECT_EQ(Ask(), kTooSoon) << "past the list, the last gap applies";
  total->Set(1);
  EXPECT_EQ(Ask(), kTooSoon);
  Wait(60);
  EXPECT_EQ(Ask(), "CanShow") << "91 s after the creation";
  // 91 s also clears the longest gap of 90 s, so the answer no longer depends on the total.
  total->Set(7);
  EXPECT_EQ(Ask(), "CanShow");
}

TEST_F(InterstitialAdsProviderTest, AGapsTextThatIsNoArrayOfIntegersIsLoggedAndTheLegacyGapApplies) {
  struct Case {
    std::string gaps;
    int64_t legacySeconds;
  };
  // The texts include broken JSON, JSON that is no array, an array without elements, and elements
  // that are no 32-bit integer: 4294967296 is 2^32, one more than 32 unsigned bits can hold.
  const std::vector<Case> cases = {{"not json", 20},  {"[1.5]", 20},        {"{}", 20},  {"null", 20}, {"[]", 20},
                                   {R"(["30"])", 20}, {"[4294967296]", 20}, {"[30", 20}, {"", 20}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gaps);
    ExpectConsoleError("Could not deserialize INTERSTITIAL_GAPS with value " + c.gaps);
    RelaunchClean();
    Start({{"IAds_GapsBetweenAds", c.gaps}, {"IAds_SecondsBetweenAds", c.legacySeconds}});
    // Ten seconds are below the legacy gap of 20 s, and the 21 s reached after the next wait are
    // above it.
    Wait(10);
    EXPECT_EQ(Ask(), kTooSoon);
    Wait(11);
    EXPECT_EQ(Ask(), "CanShow");
  }

  // The legacy value is cut to its low 32 bits.
  RelaunchClean();
  Start({{"IAds_SecondsBetweenAds", (int64_t{1} << 32) + 20}});
  Wait(10);
  EXPECT_EQ(Ask(), kTooSoon);
  Wait(11);
  EXPECT_EQ(Ask(), "CanShow");
  RelaunchClean();
  Start({{"IAds_GapsBetweenAds", std::string("[5]")}, {"IAds_SecondsBetweenAds", int64_t{20}}});
  // Six seconds pass the listed gap of 5 s but would not pass the legacy 20 s.
  Wait(6);
  EXPECT_EQ(Ask(), "CanShow") << "a readable list wins over the legacy gap";
}

TEST_F(InterstitialAdsProviderTest, ARewardedAdWatchedSinceTheLastInterstitialLengthensTheGapOnce) {
  Start({{"IAds_SecondsBetweenAds", int64_t{30}}, {"IAds_AddedDelayAfterRewarded", int64_t{20}}});
  provider->RegisterRewardedAdShown();
  // 40 s would clear the plain gap of 30 s, so the refusal comes from the 20 s added for the
  // rewarded ad. At 51 s the sum of 50 s is passed.
  Wait(40);
  EXPECT_EQ(Ask(), kTooSoon);
  Wait(11);
  ASSERT_EQ(Ask(), "CanShow");
  EXPECT_TRUE(Show());
  Wait(29);
  EXPECT_EQ(Ask(), kTooSoon) << "the gap counts from the show";
  Wait(2);
  EXPECT_EQ(Ask(), "CanShow") << "the show cleared the rewarded delay";
}

TEST_F(InterstitialAdsProviderTest, TheSessionCapCountsShowsUnlessItIsNegative) {
  struct Case {
    int64_t maxPerSession;
    int32_t shows;
    const char* answer;
  };
  // A request is refused once the shows reach a cap of zero or more. A cap of 0 therefore refuses
  // the very first request, while -1 turns the cap off.
  for (const Case& c : {Case{-1, 3, "CanShow"}, Case{0, 0, kSessionFull}, Case{1, 0, "CanShow"},
                        Case{1, 1, kSessionFull}, Case{3, 3, kSessionFull}}) {
    SCOPED_TRACE(testing::Message() << c.maxPerSession << " after " << c.shows);
    RelaunchClean();
    Start({{"IAds_MaxPerSession", c.maxPerSession}});
    for (int32_t i = 0; i < c.shows; ++i) EXPECT_TRUE(Show());
    EXPECT_EQ(Ask(), c.answer);
  }
}

TEST_F(InterstitialAdsProviderTest, ThePeriodCapBlocksTheThirdOfTwoPerTenMinutesUntilANewPeriodStarts) {
  Start({{"IAds_PeriodInterstitialCount", int64_t{2}}, {"IAds_PeriodInterstitialDurationMinutes", int64_t{10}}});
  EXPECT_TRUE(Show());
  Wait(60);
  EXPECT_TRUE(Show());
  EXPECT_EQ(Ask(), kPeriodFull);
  // The clock is now at about 560 s of the 600 s period; the next wait brings it to about 601 s.
  Wait(500);
  EXPECT_EQ(Ask(), kPeriodFull) << "the period runs from its start at the first request";
  Wait(41);
  EXPECT_EQ(Ask(), "CanShow");
  EXPECT_TRUE(Show());
  // A second show succeeds here because the count starts over with the new period. A sliding
  // window would still hold the show made at 60 s and refuse this one.
  EXPECT_TRUE(Show());
  EXPECT_EQ(Ask(), kPeriodFull);
}

TEST_F(InterstitialAdsProviderTest, WithoutThePeriodKeysEveryRequestIsCapped) {
  ExpectConsoleError("Fetching GetUnreliable for key=IAds_PeriodInterstitialCount, but was not found.");
  ExpectConsoleError("Fetching GetUnreliable for key=IAds_PeriodInterstitialDurationMinutes, but was not found.");
  Defaults("{}");
  Announce({{"IAds_LevelsChangedBeforeShow", int64_t{0}}, {"IAds_SecondsBetweenAds", int64_t{0}}});
  // Built by hand because Start would supply the period keys. The manager is a temporary that dies
  // at the end of this line, yet the answer is still the period cap, so that cap is checked before
  // the manager is needed.
  provider = std::make_shared<InterstitialAdsProvider>(std::make_shared<FakeManager>());
  EXPECT_EQ(Ask(), kPeriodFull);
  Wait(5);
  EXPECT_EQ(Ask(), kPeriodFull);
}

TEST_F(InterstitialAdsProviderTest, ShownAndErrorCountAsAShowAndTheStoredTotalIsSavedAtOnce) {
  Start({{"IAds_MaxPerSession", int64_t{1}}});
  for (InterstitialAdShowResult notShown : {InterstitialAdShowResult::NoAd, InterstitialAdShowResult::NotInitialized}) {
    manager->result = notShown;
    EXPECT_FALSE(Show());
  }
  // Neither outcome moved the stored total or the session count, so the single show allowed per
  // session is still free.
  EXPECT_EQ(ShownTotal()->Get(), 0u);
  EXPECT_EQ(Ask(), "CanShow") << "the session count did not move";
  manager->result = InterstitialAdShowResult::Error;
  EXPECT_TRUE(Show());
  EXPECT_EQ(ShownTotal()->Get(), 1u);
  EXPECT_EQ(Ask(), kSessionFull);
  // The manager was asked three times, for NoAd, NotInitialized and Error, but just the last
  // request counted.
  EXPECT_EQ(manager->shows, 3);

  RelaunchClean();  // unsaved preferences would be lost
  EXPECT_EQ(ShownTotal()->Get(), 1u);
  Start({{"IAds_MaxPerSession", int64_t{1}}});
  // The new provider starts its session count at zero, so a cap of one allows another show, while
  // the stored total goes on from 1 to 2.
  EXPECT_TRUE(Show());
  EXPECT_EQ(ShownTotal()->Get(), 2u);
}

TEST_F(InterstitialAdsProviderTest, WithoutAReadyAdOrItsManagerThereIsNoInterstitial) {
  Start({});
  manager->available = false;
  auto result = provider->TryGetInterstitial();
  EXPECT_EQ(Support::Text(result), "HasNoInterstitial");
  EXPECT_TRUE(AsCanShow(result).isNone());
  EXPECT_TRUE(AsCanShow(nullptr).isNone());
  manager->available = true;
  auto canShow = provider->TryGetInterstitial();
  EXPECT_EQ(AsCanShow(canShow).unsafeGet().get(), canShow.get());
  // Drops the test's own reference. From here on the CanShow alone keeps the manager alive, and
  // once it is reset as well the provider's weak reference finds nothing.
  manager.reset();
  EXPECT_TRUE(Await(AsCanShow(canShow).unsafeGet()->Show())) << "a CanShow holds the manager it asked";
  canShow.reset();
  EXPECT_EQ(Ask(), "HasNoInterstitial") << "the provider holds its manager weakly";
}

}  // namespace
