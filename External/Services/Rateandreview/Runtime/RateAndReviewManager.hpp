#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "External/Services/Rateandreview/Runtime/IPlatformRate.hpp"
#include "External/Services/Utils/Runtime/Functional/Option.hpp"
#include "External/Services/Utils/Runtime/InstanceComponent.hpp"
#include "External/Services/Utils/Runtime/LogT.hpp"
#include "support/EnumTraits.hpp"

// The store-review scheduler of the app shell, on the root of the template "RateAndReview": it asks
// the store for its in-app review at chosen moments (through IPlatformRate) and keeps counters and
// dates of the app's use in the preferences store, each write saved at once. Every creation counts a
// start in "rate_sessions_started" and the first one writes "first_open_date". With LegacyReview,
// TryReview always starts a review and OnBackToMap never does; with ReviewOnlyOnBackToMap it is the
// other way round. Dates are UTC times of the wall clock as "MM/dd/yyyy HH:mm:ss". Counters read from
// the store stop at the largest int instead of wrapping. Reached through Instance(). Main thread only.
class RateAndReviewManager : public InstanceComponent<RateAndReviewManager> {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "RateAndReviewManager";

  enum class ReviewType : int32_t { LegacyReview = 0, ReviewOnlyOnBackToMap = 1 };

  static constexpr float MINUTES_BEFORE_SHOWING_REVIEW_ON_BACK_TO_MAP = 14;
  static constexpr std::string_view SESSIONS_COUNT_KEY = "rate_sessions_started";
  static constexpr std::string_view FIRST_APP_OPEN_DATE = "first_open_date";
  static constexpr std::string_view LAST_RATE_US_POPUP_DATE = "last_rate_us_date";
  static constexpr std::string_view RATE_US_AFTER_3_DAYS_SHOWN = "3_days_rate_us";
  static constexpr std::string_view AFTER_1_DAY_RATE_US_SHOWN = "1_day_player_action_rate_us";
  static constexpr std::string_view ADS_WATCHED_SUCCESSFULLY_KEY = "ads_watched_successfully";

  // The stored values (0, false or None when absent).
  static int32_t sessionsCount();
  static Quillon::Services::Functional::Option<std::string> firstAppOpenDate();
  static Quillon::Services::Functional::Option<std::string> lastRateUsPopupDate();
  // None is refused with the error "This should not happen!" and changes nothing.
  static void set_lastRateUsPopupDate(const Quillon::Services::Functional::Option<std::string>& value);
  static bool rateUsAfter3DaysShown();
  static void set_rateUsAfter3DaysShown(bool value);
  static bool after1DayRateUsShown();
  static void set_after1DayRateUsShown(bool value);
  static int32_t adsWatchedSuccessfully();

  // The instance hook, then the store review made, the start counted and the first start's date kept.
  void Awake() override;

  // Keeps the review type that decides when a review is asked for.
  void Init(ReviewType reviewType) { reviewType_ = reviewType; }
  ReviewType reviewType() const { return reviewType_; }

  // Starts a review with LegacyReview; nothing with ReviewOnlyOnBackToMap. afterIAPPurchase is not used.
  void TryReview(bool afterIAPPurchase);
  // TryReview after 5 s of scaled game time (frame update phase), unless the manager is gone by then.
  void TryReviewWithDelay(bool afterIAPPurchase);
  // Counts the ad in "ads_watched_successfully"; the third one ever starts TryReviewWithDelay.
  void OnAdWatched();
  // Does nothing.
  void OnSpecificPlayerActions();
  // With ReviewOnlyOnBackToMap and no popup shown, starts a review once more than
  // MINUTES_BEFORE_SHOWING_REVIEW_ON_BACK_TO_MAP minutes of real time have passed since start-up.
  void OnBackToMap(bool popupWasShown);

  // "RateAndReviewManager: " + msg + "." at the level.
  static void Log(std::string_view msg, LogT level);

 private:
  // Writes "last_rate_us_date", logs "Initiating review" and starts the store review without waiting.
  void StartReview();
  static Engine::Task<void> ReviewAfterDelay(Engine::Handle<RateAndReviewManager> self);

  std::shared_ptr<IPlatformRate> _reviewManager;
  ReviewType reviewType_ = ReviewType::LegacyReview;
};

template <>
struct Support::EnumTraits<RateAndReviewManager::ReviewType> {
  using E = RateAndReviewManager::ReviewType;
  static constexpr std::string_view fullName = "RateAndReviewManager+ReviewType";
  static constexpr std::array<std::pair<E, std::string_view>, 2> members{
      {{E::LegacyReview, "LegacyReview"}, {E::ReviewOnlyOnBackToMap, "ReviewOnlyOnBackToMap"}}};
};
