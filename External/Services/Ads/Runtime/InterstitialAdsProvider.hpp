#pragma once
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "External/Services/Ads/Runtime/IInterstitialAdsProvider.hpp"
#include "External/Services/Ads/Runtime/InterstitialAdShowResult.hpp"
#include "External/Services/Utils/Runtime/Functional/Option.hpp"
#include "engine/async/Task.hpp"

namespace Quillon::Services::Utils {
template <class SourceT>
class IStoredValue;
}

namespace Quillon::Services::Ads {

// The interstitial caps of one ads manager: one session from its creation (level changes, the last
// show, shows this session and this period) plus the device's stored total "InterstitialsShownTotal".
// The limits are remote values read at every request, so changes apply at once. Game time is the
// engine's scaled time. Held by std::shared_ptr; it holds its manager weakly. Main thread only.
class InterstitialAdsProvider final : public IInterstitialAdsProvider,
                                      public std::enable_shared_from_this<InterstitialAdsProvider> {
 public:
  // What the provider needs of its manager.
  class IManager {
   public:
    virtual ~IManager() = default;
    // Whether the interstitial waterfall has an ad ready.
    virtual bool IsInterstitialAvailable() const = 0;
    virtual Engine::Task<InterstitialAdShowResult> TryShowInterstitial() = 0;
  };

  static constexpr std::string_view LEVELS_CHANGED_BEFORE_SHOW = "IAds_LevelsChangedBeforeShow";
  static constexpr std::string_view SECONDS_BETWEEN_ADS_LEGACY = "IAds_SecondsBetweenAds";
  static constexpr std::string_view CAP_PER_PERIOD_COUNT_LEGACY = "IAds_PeriodInterstitialCount";
  static constexpr std::string_view CAP_PER_PERIOD_DURATION_MINUTES_LEGACY = "IAds_PeriodInterstitialDurationMinutes";
  static constexpr std::string_view INTERSTITIAL_GAPS = "IAds_GapsBetweenAds";
  static constexpr std::string_view INTERSTITIAL_MAX_PER_SESSION = "IAds_MaxPerSession";
  static constexpr std::string_view REWARDED_ADDED_TIME = "IAds_AddedDelayAfterRewarded";
  static constexpr std::string_view INTERSTITIALS_SHOWN_KEY = "InterstitialsShownTotal";

  // A fresh session: counters at zero, the last show at the current game time.
  explicit InterstitialAdsProvider(std::weak_ptr<IManager> adsManager);

  void RegisterLevelChange() override;
  void RegisterRewardedAdShown() override;
  // The first cap that holds, in the order levels, gap, session count, period (whose check may start
  // a new period); else CanShow when the manager has an ad ready, else HasNoInterstitial. The show of
  // CanShow holds the provider and the manager; Shown and Error count as a show (the stored total is
  // saved at once), NoAd and NotInitialized change nothing.
  std::shared_ptr<const IInterstitialResult> TryGetInterstitial() override;

  // The gaps text "IAds_GapsBetweenAds": Some for a JSON array of at least one 32-bit integer, None for
  // any other text. Never throws.
  static Functional::Option<std::vector<int32_t>> ReadGaps(std::string_view text);

 private:
  using Reason = InterstitialShouldNotBeShown::Reason;

  Functional::Option<Reason> CapThatHolds();
  bool AdShownInPastSeconds() const;
  bool TooManyAdsShownInPeriod();
  void CountShow();
  static Engine::Task<bool> ShowCounted(std::shared_ptr<InterstitialAdsProvider> self,
                                        std::shared_ptr<IManager> manager);

  std::shared_ptr<Utils::IStoredValue<uint32_t>> interstitialsShownTotal;
  std::weak_ptr<IManager> adsManager;
  uint32_t levelsChangedCurrentSession = 0;
  float lastAdShownTime;
  float capDurationStartTime = 0;
  uint32_t totalInterstitialAdShowsThisSession = 0;
  uint32_t capAdShows = 0;
  bool rewardedWasShownSinceLastInterstitial = false;
};

}  // namespace Quillon::Services::Ads
