/*
 * Drives the review manager through simulated launches and checks what it writes to the
 * preferences and what it asks of a scripted store. The fixture pins the wall clock, builds a
 * manager by hand and counts the store's logged requests, so a test reads as start, event, elapsed
 * time, count. State passes from one launch to the next through the preferences, which outlive
 * Relaunch, whereas the manager has to be started again after it. Store failures are scripted
 * before the call that meets them.
 */
#include "External/Services/Rateandreview/Runtime/RateAndReviewManager.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <string>
#include <vector>

#include "External/Services/Rateandreview/Runtime/RegisterRateandreview.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/WallClock.hpp"
#include "engine/preferences/Preferences.hpp"
#include "engine/testing/WorldTest.hpp"

namespace {

using Engine::Ports::ReviewErrorCode;
using Engine::Ports::ScriptedResult;
using ReviewType = RateAndReviewManager::ReviewType;
using namespace std::chrono_literals;

// 5 March 2026, 08:07:06 UTC.
const Engine::WallClock::TimePoint kFirstStart =
    std::chrono::sys_days{std::chrono::year{2026} / 3 / 5} + 8h + 7min + 6s;

class RateAndReviewTest : public Engine::Testing::WorldTest {
 protected:
  void RegisterComponents(Engine::ComponentRegistry& registry) override { RegisterRateandreviewComponents(registry); }
  void SetUp() override {
    WorldTest::SetUp();
    // The clock follows the frames from here, so stepping moves the stored dates too. With the
    // two-hour local offset, writing local time would give 10:07:06 instead of 08:07:06.
    Engine::WallClock::PinToFrames(kFirstStart, 2h);
  }

  // The app's start: the manager as the start-up registry makes it.
  RateAndReviewManager* Start(ReviewType type = ReviewType::LegacyReview) {
    auto* manager = Engine::GameObject::Create("RateAndReview")->AddComponent<RateAndReviewManager>();
    manager->Init(type);
    return manager;
  }
  int32_t Requests() { return ports().storeReview->log().Count("RequestReviewFlow"); }
  std::vector<std::string> LinesStartingWith(const std::string& prefix) {
    std::vector<std::string> lines;
    for (const auto& entry : console().entries())
      if (entry.message.starts_with(prefix)) lines.push_back(entry.message);
    return lines;
  }
};

TEST_F(RateAndReviewTest, EveryStartIsCountedAndTheFirstStartsUtcDateIsKept) {
  EXPECT_FALSE(RateAndReviewManager::firstAppOpenDate().isSome());
  RateAndReviewManager* manager = Start();
  EXPECT_EQ(RateAndReviewManager::Instance().get(), manager);
  EXPECT_EQ(1, RateAndReviewManager::sessionsCount());
  EXPECT_EQ("03/05/2026 08:07:06", Engine::Preferences::GetString("first_open_date"))
      << "UTC, not the local time two hours ahead";

  // Each pass is a new launch pinned 40 days on, at 14 April: the counter goes to 2 and then 3,
  // while the date must stay that of 5 March. Overwriting it on a later start would fail here.
  for (int launch = 2; launch <= 3; ++launch) {
    Relaunch();
    Engine::WallClock::Pin(kFirstStart + 40 * 24h);
    Start();
    EXPECT_EQ(launch, Engine::Preferences::GetInt("rate_sessions_started", 0));
    EXPECT_EQ("03/05/2026 08:07:06", RateAndReviewManager::firstAppOpenDate().GetOrElse(""));
  }
  EXPECT_EQ(0, Requests()) << "a start asks for no review";
}

TEST_F(RateAndReviewTest, TheThirdWatchedAdEverStartsOneReviewFiveSecondsLater) {
  RateAndReviewManager* manager = Start();
  manager->OnAdWatched();
  manager->OnAdWatched();
  // Ten seconds outlast the five-second delay, so a request wrongly begun by the first or second
  // ad would have shown by now.
  StepSeconds(10);
  EXPECT_EQ(0, Requests());

  manager->OnAdWatched();
  EXPECT_EQ(3, RateAndReviewManager::adsWatchedSuccessfully());
  StepSeconds(4.9f);
  EXPECT_EQ(0, Requests()) << "not before 5 s";
  EXPECT_FALSE(RateAndReviewManager::lastRateUsPopupDate().isSome());
  StepSeconds(0.2f);
  EXPECT_EQ(1, Requests());
  // The stamp is taken with the request, not with the ad: 10 + 4.9 + 0.2 seconds after 08:07:06
  // gives 08:07:21, whereas the third ad came at 08:07:16.
  EXPECT_EQ("03/05/2026 08:07:21", RateAndReviewManager::lastRateUsPopupDate().GetOrElse(""));
  StepFrames(3);
  ASSERT_EQ(1u, ports().storeReview->launches().size()) << "the flow the request returned is launched";
  EXPECT_EQ((std::vector<std::string>{"RateAndReviewManager: Initiating review."}),
            LinesStartingWith("RateAndReviewManager"));
  EXPECT_EQ((std::vector<std::string>{"AndroidRate: try make request..", "AndroidRate: success.."}),
            LinesStartingWith("AndroidRate"));

  manager->OnAdWatched();
  StepSeconds(6);
  EXPECT_EQ(4, RateAndReviewManager::adsWatchedSuccessfully());
  EXPECT_EQ(1, Requests()) << "later ads never ask again";
}

TEST_F(RateAndReviewTest, TheReviewTypeDecidesWhichMomentsAskTheStore) {
  struct Case {
    ReviewType type;
    bool popupWasShown;
    float realMinutes;
    int32_t tryReviewRequests;
    int32_t backToMapRequests;
  };
  // Under ReviewOnlyOnBackToMap, 13.9 minutes (834 s) is too early and 14.1 (846 s) is enough,
  // which places the wait between them. The 20-minute row shows that a popup already shown blocks
  // the request even after that wait.
  const std::vector<Case> cases = {
      {ReviewType::LegacyReview, false, 20, 1, 0},
      {ReviewType::ReviewOnlyOnBackToMap, false, 13.9f, 0, 0},
      {ReviewType::ReviewOnlyOnBackToMap, true, 20, 0, 0},
      {ReviewType::ReviewOnlyOnBackToMap, false, 14.1f, 0, 1},
  };
  // The reference matters: the failure text takes the row's index as the distance of c from
  // cases.data(), which a copy would not give.
  for (const Case& c : cases) {
    Relaunch();
    ports().storeReview->log().Clear();
    RateAndReviewManager* manager = Start(c.type);
    AdvanceRealTime(c.realMinutes * 60);
    manager->TryReview(false);
    Step();
    EXPECT_EQ(c.tryReviewRequests, Requests()) << "TryReview, case " << &c - cases.data();
    // Without this the LegacyReview row would still count its TryReview request and report 1 for
    // the return to the map instead of 0.
    ports().storeReview->log().Clear();
    manager->OnBackToMap(c.popupWasShown);
    Step();
    EXPECT_EQ(c.backToMapRequests, Requests()) << "OnBackToMap, case " << &c - cases.data();
  }
}

TEST_F(RateAndReviewTest, AStoreThatFailsIsLoggedOnceAndTheAttemptEnds) {
  struct Case {
    ScriptedResult answer;
    const char* error;
  };
  const std::vector<Case> cases = {
      {ScriptedResult::Fails(static_cast<int32_t>(ReviewErrorCode::ErrorRequestingFlow)),
       "AndroidRate: requestFlowOperation error: ErrorRequestingFlow."},
      {ScriptedResult::Canceled(), "AndroidRate: requestFlowOperation is null.."},
  };
  // One manager serves both cases, so the second also shows that a failure leaves it able to ask
  // again on the next call, and the total at the end is 1 + 1 = 2.
  RateAndReviewManager* manager = Start();
  for (const Case& c : cases) {
    ExpectConsoleError(c.error);
    ports().storeReview->script().Add("RequestReviewFlow", c.answer);
    manager->TryReview(false);
    StepFrames(5);
    EXPECT_TRUE(console().Contains(Engine::ConsoleLevel::Error, c.error)) << c.error;
  }
  EXPECT_EQ(2, Requests()) << "nothing is retried";
  EXPECT_TRUE(ports().storeReview->launches().empty());
  EXPECT_TRUE(LinesStartingWith("AndroidRate: success").empty());
  EXPECT_TRUE(RateAndReviewManager::lastRateUsPopupDate().isSome()) << "the date stays written";
}

TEST_F(RateAndReviewTest, StoredValuesKeepTheirKeysAndAWrongWriteOrAFullCounterChangesNothing) {
  ExpectConsoleError("This should not happen!");
  RateAndReviewManager::set_lastRateUsPopupDate(Quillon::Services::Functional::Option<std::string>::Some("x"));
  // Writing None is refused with the logged error and leaves "x" in place.
  RateAndReviewManager::set_lastRateUsPopupDate(Quillon::Services::Functional::Option<std::string>::None);
  EXPECT_EQ("x", Engine::Preferences::GetString("last_rate_us_date"));

  EXPECT_FALSE(RateAndReviewManager::rateUsAfter3DaysShown());
  RateAndReviewManager::set_rateUsAfter3DaysShown(true);
  RateAndReviewManager::set_after1DayRateUsShown(true);
  EXPECT_EQ(1, Engine::Preferences::GetInt("3_days_rate_us", 0));
  EXPECT_EQ(1, Engine::Preferences::GetInt("1_day_player_action_rate_us", 0));
  EXPECT_TRUE(RateAndReviewManager::after1DayRateUsShown());
  EXPECT_EQ(Engine::Preferences::savedSnapshot().size(), 3u) << "each write is saved at once";

  // One more start would overflow a 32-bit counter at its maximum, so the counter has to stay
  // where it is. The ad counter is preset to 2 so that a single ad, 2 + 1 = 3, sets off the
  // review.
  Engine::Preferences::SetInt("rate_sessions_started", std::numeric_limits<int32_t>::max());
  Engine::Preferences::SetInt("ads_watched_successfully", 2);
  RateAndReviewManager* manager = Start();
  EXPECT_EQ(std::numeric_limits<int32_t>::max(), RateAndReviewManager::sessionsCount());
  manager->OnAdWatched();
  StepSeconds(5.1f);
  EXPECT_EQ(1, Requests()) << "the third ad counts from the stored two";
}

}  // namespace
