/*
 * Keeps the review counters, flags and dates in the preferences and decides when a review starts.
 * Two routes lead to StartReview: TryReview, called directly or by the delayed task that the third
 * watched ad sets off, and OnBackToMap; reviewType_ lets just one of them through. StartReview
 * stores the date and then calls the platform review object. Awake makes that object, so it has to
 * run first: before it, StartReview still stores the date but asks for no review.
 */
#include "External/Services/Rateandreview/Runtime/RateAndReviewManager.hpp"

#include <limits>

#include "External/Services/Rateandreview/Runtime/AndroidRate.hpp"
#include "External/Services/Utils/Runtime/Log.hpp"
#include "External/Services/Utils/Runtime/persistence/PrefsUtils.hpp"
#include "engine/async/Waits.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/WallClock.hpp"
#include "engine/preferences/Preferences.hpp"
#include "support/DateTime.hpp"

namespace {

using Quillon::Services::Functional::Option;

constexpr float kReviewDelaySeconds = 5;

std::string UtcNowText() { return Support::DateTime::FromTimePoint(Engine::WallClock::utcNow()).ToString(); }

// Adds 1 to the stored counter and saves; a counter at the largest int stays there.
int32_t Increment(std::string_view key) {
  const int32_t stored = Engine::Preferences::GetInt(key, 0);
  // Adding 1 to 2147483647 would be signed overflow, which is undefined in C++. An absent key
  // reads as 0, so the first call stores and returns 1.
  const int32_t counted = stored == std::numeric_limits<int32_t>::max() ? stored : stored + 1;
  Engine::Preferences::SetInt(key, counted);
  Engine::Preferences::Save();
  return counted;
}

Option<std::string> StoredText(std::string_view key) {
  // The key is tested, not the text, so a stored empty string still comes back as Some.
  if (!Engine::Preferences::HasKey(key)) return Option<std::string>::None;
  return Option<std::string>::Some(Engine::Preferences::GetString(key));
}

void SetBoolAndSave(std::string_view key, bool value) {
  Exts::PrefsUtils::SetBool(key, value);
  Engine::Preferences::Save();
}

}  // namespace

int32_t RateAndReviewManager::sessionsCount() { return Engine::Preferences::GetInt(SESSIONS_COUNT_KEY, 0); }

Option<std::string> RateAndReviewManager::firstAppOpenDate() { return StoredText(FIRST_APP_OPEN_DATE); }

Option<std::string> RateAndReviewManager::lastRateUsPopupDate() { return StoredText(LAST_RATE_US_POPUP_DATE); }

void RateAndReviewManager::set_lastRateUsPopupDate(const Option<std::string>& value) {
  // Has to come before unsafeGet below, which needs a value to be present.
  if (value.isNone()) {
    ::Log::Error("This should not happen!");
    return;
  }
  Engine::Preferences::SetString(LAST_RATE_US_POPUP_DATE, value.unsafeGet());
  Engine::Preferences::Save();
}

bool RateAndReviewManager::rateUsAfter3DaysShown() { return Exts::PrefsUtils::GetBool(RATE_US_AFTER_3_DAYS_SHOWN, false); }

void RateAndReviewManager::set_rateUsAfter3DaysShown(bool value) { SetBoolAndSave(RATE_US_AFTER_3_DAYS_SHOWN, value); }

bool RateAndReviewManager::after1DayRateUsShown() { return Exts::PrefsUtils::GetBool(AFTER_1_DAY_RATE_US_SHOWN, false); }

void RateAndReviewManager::set_after1DayRateUsShown(bool value) { SetBoolAndSave(AFTER_1_DAY_RATE_US_SHOWN, value); }

int32_t RateAndReviewManager::adsWatchedSuccessfully() {
  return Engine::Preferences::GetInt(ADS_WATCHED_SUCCESSFULLY_KEY, 0);
}

void RateAndReviewManager::Awake() {
  InstanceComponent::Awake();
  _reviewManager = std::make_shared<AndroidRate>();
  Increment(SESSIONS_COUNT_KEY);
  // Written only while the key is absent, so later starts leave the first date as it is.
  if (!Engine::Preferences::HasKey(FIRST_APP_OPEN_DATE)) {
    Engine::Preferences::SetString(FIRST_APP_OPEN_DATE, UtcNowText());
    Engine::Preferences::Save();
  }
}

void RateAndReviewManager::TryReview(bool /*afterIAPPurchase*/) {
  // LegacyReview is the initial value, so this route is open until Init chooses otherwise.
  if (reviewType_ == ReviewType::LegacyReview) StartReview();
}

void RateAndReviewManager::TryReviewWithDelay(bool /*afterIAPPurchase*/) {
  // The task gets a handle instead of a raw this, because the manager may be destroyed during the
  // wait.
  ReviewAfterDelay(Engine::Handle<RateAndReviewManager>(this)).Forget();
}

Engine::Task<void> RateAndReviewManager::ReviewAfterDelay(Engine::Handle<RateAndReviewManager> self) {
  // Scaled time stretches the wait: at half game speed the 5 s take 10 s of real time.
  const Engine::Task<void> delay = Engine::Async::Delay(kReviewDelaySeconds, Engine::Async::Clock::Scaled);
  co_await delay;
  // The review type is read after the wait, so an Init call made during the delay decides whether
  // the review starts.
  if (self) self->TryReview(false);
}

void RateAndReviewManager::OnAdWatched() {
  // Compares with exactly 3, so a stored count going from 2 to 3 triggers and 4 or more does not.
  // The count lasts across sessions. With ReviewOnlyOnBackToMap the third ad passes without a
  // review, as TryReview then does nothing.
  if (Increment(ADS_WATCHED_SUCCESSFULLY_KEY) == 3) TryReviewWithDelay(false);
}

void RateAndReviewManager::OnSpecificPlayerActions() {}

void RateAndReviewManager::OnBackToMap(bool popupWasShown) {
  if (reviewType_ != ReviewType::ReviewOnlyOnBackToMap || popupWasShown) return;
  // Seconds are turned into minutes and the limit is strict: 840 s gives 14 and is not enough, 870
  // s gives 14.5 and is. No earlier review is looked at, so each later call that qualifies starts
  // another.
  if (Engine::Time::realtimeSinceStartup() / 60 > MINUTES_BEFORE_SHOWING_REVIEW_ON_BACK_TO_MAP) StartReview();
}

void RateAndReviewManager::StartReview() {
  // Stored before the store is asked, so the date marks the attempt, whether or not a dialog
  // appears.
  set_lastRateUsPopupDate(Option<std::string>::Some(UtcNowText()));
  Log("Initiating review", LogT::Info);
  if (_reviewManager) _reviewManager->TryReview().Forget();
}

void RateAndReviewManager::Log(std::string_view msg, LogT level) {
  ::Log::LogT("RateAndReviewManager: " + std::string(msg) + ".", level);
}
