#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "External/Services/Ads/Runtime/AdNetworkType.hpp"
#include "External/Services/Ads/Runtime/IAdNetwork.hpp"
#include "External/Services/Ads/Runtime/IAdsManager.hpp"
#include "External/Services/Ads/Runtime/InterstitialAdShowResult.hpp"
#include "External/Services/Ads/Runtime/InterstitialAdsProvider.hpp"
#include "External/Services/Ads/Runtime/Waterfall.hpp"
#include "External/Services/Bindings/Runtime/IAttributionReporter.hpp"
#include "External/Services/Utils/Runtime/LogT.hpp"
#include "engine/core/Handle.hpp"
#include "support/Dictionary.hpp"
#include "support/IDisposable.hpp"

class OnApplicationFocusForwarder;
class OnApplicationPauseForwarder;

namespace Fablet::core::reactive {
template <class A>
class IRxRef;
template <class A>
class IRxVal;
}  // namespace Fablet::core::reactive

namespace Quillon::Services::Ads {

class DebugTester;

// The one entry point of the ad system. Game code reads the current IAdsManager from Instance: the
// not-initialized object until the ads are configured, the non-operational one while they are off,
// else a real manager. A real manager owns its networks, one waterfall per ad type, the interstitial
// caps and the console tester, and updates the waterfalls once a second of real time while the app
// is neither paused nor out of focus. Held by std::shared_ptr (see New). Main thread only.
class AdsManager final : public IAdsManager,
                         public InterstitialAdsProvider::IManager,
                         public virtual Support::IDisposable,
                         public std::enable_shared_from_this<AdsManager> {
 public:
  // Seconds on the manager's clock.
  using GetCurrentTime = std::function<float()>;
  using RewardedWaterfall = Waterfall<IRewardedAd, RewardedAd::IResult>;
  using InterstitialWaterfall = Waterfall<IInterstitialAd, InterstitialAd::IResult>;
  using AdNetworks = std::shared_ptr<const Support::Dictionary<AdNetworkType, std::shared_ptr<IAdNetwork>>>;

  // Remote-configuration keys.
  static constexpr std::string_view ADS_PRIORITY = "AdsPriority";
  static constexpr std::string_view CAN_WATCH_ADS = "CanWatchAds";

  // Starts the ad system and returns at once; it goes on by itself on the main thread. It builds a
  // manager from the local "AdsPriority" until the remote configuration is fetched, then from the
  // remote one (sending "ADS_Remote_Fetched_After_Timeout" when a local build came first). A local
  // text that does not parse ends the start-up through the forgotten task's failure handler and
  // leaves Instance as it was. Also starts adding the console's validation buttons.
  static void Initialize(std::shared_ptr<Bindings::IAttributionReporter> attributionReporter);
  // The current manager; replaced by each build, never null.
  static std::shared_ptr<Fablet::core::reactive::IRxVal<std::shared_ptr<IAdsManager>>> Instance();
  // After the fetch the remote "CanWatchAds" (a missing key logs and reads false); before it, true
  // unless the device's language is Portuguese.
  static bool CanWatchAds();
  // How many managers were built in this engine context.
  static int32_t debugInstanceIndex();
  // At the initialization phase of the next frame, adds "AD_ID implementation" and "Validate ads
  // RemoteConfig" to the console's "QUALITY CONTROL"; each click runs its check, which ends in a
  // console message.
  static Engine::Task<void> AddValidationButtons();
  // Log::LogT of "AdsManager: " + message.
  static void Log(std::string_view message, ::LogT level);

  // A manager over these parts, with a fresh interstitial session; starts its loop and its pause and
  // focus handler objects ("AdsManager pause handler", "AdsManager focus handler", kept across scene
  // loads). Null waterfalls never have an ad.
  static std::shared_ptr<AdsManager> New(GetCurrentTime getCurrentTime,
                                         std::shared_ptr<RewardedWaterfall> rewardedAdWaterfall,
                                         std::shared_ptr<InterstitialWaterfall> interstitialAdWaterfall,
                                         AdNetworks adNetworks);

  // Maps the rewarded show: none NoAd, an error Error, shown without reward ShownCancelled, with it
  // ShownWatched (after telling the caps).
  Engine::Task<RewardedAdShowResult> ShowRewarded() override;
  // The caps' answer.
  std::shared_ptr<const IInterstitialResult> GetInterstitial() override;
  bool IsRewardedAvailable() const override;
  // True.
  bool IsInitializedAndEnabled() const override { return true; }
  // Interstitial or Rewarded; another value throws ArgumentOutOfRangeException ("adType").
  std::vector<AdNetworkType> GetAllAvailableAdsFor(AdType adType) const override;
  // Forwarded to every network.
  void GameplayStart() override;
  void GamePlayStop() override;
  void RegisterLevelChange() override;

  // Maps the interstitial show: none NoAd, an error Error, shown Shown.
  Engine::Task<InterstitialAdShowResult> TryShowInterstitial() override;
  // The waterfall's show with the id of the unit that answered; (None, "") without a waterfall.
  Engine::Task<InterstitialWaterfall::ShowResult> ShowInterstitialForResult();
  Engine::Task<RewardedWaterfall::ShowResult> ShowRewardedForResult();
  bool IsInterstitialAvailable() const override;
  // Ends the console tester's wait, the loop (after its current wait), the notice subscriptions and
  // the handler objects; networks and waterfalls stay for a following manager to reuse.
  void Dispose() override;

  const AdNetworks& adNetworks() const { return adNetworks_; }
  const std::shared_ptr<RewardedWaterfall>& rewardedAdWaterfall() const { return rewardedAdWaterfall_; }
  const std::shared_ptr<InterstitialWaterfall>& interstitialAdWaterfall() const { return interstitialAdWaterfall_; }
  // False while the app is paused or out of focus (the last notice wins).
  bool shouldUpdateManager() const { return shouldUpdateManager_; }

 private:
  // The start-up: the remote wait loop and the builds (AdsManager.Startup.cpp).
  class Startup;

  // The settable side of Instance.
  static const std::shared_ptr<Fablet::core::reactive::IRxRef<std::shared_ptr<IAdsManager>>>& _instance();

  AdsManager(GetCurrentTime getCurrentTime, std::shared_ptr<RewardedWaterfall> rewardedAdWaterfall,
             std::shared_ptr<InterstitialWaterfall> interstitialAdWaterfall, AdNetworks adNetworks);

  static Engine::Task<void> RunLoop(std::shared_ptr<AdsManager> self);
  static Engine::Task<RewardedAdShowResult> ShowRewardedMapped(std::shared_ptr<AdsManager> self);
  void SubscribeToNotices();
  // A pause or focus notice: whether the loop may update now, and the line to log.
  void OnNotice(bool shouldUpdate, std::string_view logLine);

  bool shouldUpdateManager_ = true;
  bool runAsyncTaskLoop = true;
  std::shared_ptr<DebugTester> debugTester;
  Engine::Handle<OnApplicationPauseForwarder> pauseForwarder;
  Engine::Handle<OnApplicationFocusForwarder> focusForwarder;
  std::shared_ptr<Support::IDisposable> onApplicationPauseChangedSub;
  std::shared_ptr<Support::IDisposable> onApplicationFocusChangedSub;
  std::shared_ptr<IInterstitialAdsProvider> _interstitialAdsProvider;
  AdNetworks adNetworks_;
  GetCurrentTime getCurrentTime;
  std::shared_ptr<RewardedWaterfall> rewardedAdWaterfall_;
  std::shared_ptr<InterstitialWaterfall> interstitialAdWaterfall_;
};

}  // namespace Quillon::Services::Ads
