#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "External/Services/Ads/Runtime/AdNetworkType.hpp"
#include "External/Services/Ads/Runtime/AdType.hpp"
#include "External/Services/Ads/Runtime/Data/Config.hpp"
#include "External/Services/Ads/Runtime/IAdNetwork.hpp"
#include "External/Services/Ads/Runtime/IInterstitialAd.hpp"
#include "External/Services/Ads/Runtime/IRewardedAd.hpp"
#include "External/Services/Utils/Runtime/Functional/Option.hpp"
#include "External/Services/Utils/Runtime/LogT.hpp"
#include "engine/async/Task.hpp"
#include "support/EnumTraits.hpp"

namespace Quillon::Services::Ads {

template <class A = void, class R = void>
class AdInstance;

// The static class `AdInstance`: the instances' state enumerations and the three factories of the
// ads manager's waterfall entries.
template <>
class AdInstance<void, void> {
 public:
  enum class State : int32_t { Initial = 0, Loading = 1, Loaded = 2, Penalized = 3 };
  // What UpdateState answers.
  enum class StartedLoadingAd : int32_t { Yes = 0, No = 1 };

  using Interstitial = AdInstance<IInterstitialAd, InterstitialAd::IResult>;
  using Rewarded = AdInstance<IRewardedAd, RewardedAd::IResult>;

  // Each over the network's IsInitialized and its units for the id; a null network throws
  // ArgumentNullException.
  static std::shared_ptr<Interstitial> CreateInterstitial(const std::shared_ptr<IAdNetwork>& adNet, std::string adUnit,
                                                          const Data::Config::WaterfallSettings& waterfallSettings);
  static std::shared_ptr<Rewarded> CreateRewarded(const std::shared_ptr<IAdNetwork>& adNet, std::string adUnit,
                                                  const Data::Config::WaterfallSettings& waterfallSettings);
  // A rewarded entry over the network's interstitial units, each wrapped as InterstitialAsRewarded.
  static std::shared_ptr<Rewarded> CreateInterstitialAsRewarded(
      const std::shared_ptr<IAdNetwork>& adNet, std::string adUnit,
      const Data::Config::WaterfallSettings& waterfallSettings);
};

// One waterfall entry: one ad-unit id of one network for one ad type (A is IInterstitialAd or
// IRewardedAd, R its result union). It makes its unit once the network is initialized (and keeps it
// for its life), loads it under the load time-out (scaled time) when the waterfall lets it, keeps a
// failed or timed-out load out of rotation for the penalty (real time), follows whether the unit holds
// a ready ad, and shows it under a 30 s time-out (scaled time) that counts as success. The load and
// penalty run detached and hold the instance while they wait; everything interleaves only at those
// waits. Held by std::shared_ptr. Main thread only.
template <class A, class R>
class AdInstance final : public std::enable_shared_from_this<AdInstance<A, R>> {
 public:
  using State = AdInstance<>::State;
  using StartedLoadingAd = AdInstance<>::StartedLoadingAd;
  using Unit = std::shared_ptr<A>;
  using Result = std::shared_ptr<const R>;

  static constexpr float SHOW_TIMEOUT_SECONDS = 30;

  // Only stores its arguments.
  AdInstance(AdNetworkType adNetwork, AdType adType, std::string adUnitName,
             std::function<bool()> isAdNetworkInitialized, std::function<Unit(const std::string&)> createAdUnit,
             std::function<Engine::Task<Result>(const Unit&)> showAd, std::function<Result()> createSuccessResult,
             Data::Config::WaterfallSettings waterfallSettings);

  State state() const { return _state; }
  bool IsReady() const { return _state == State::Loaded; }
  bool IsLoading() const { return _state == State::Loading; }
  AdNetworkType adNetwork() const { return adNetwork_; }
  AdType adType() const { return adType_; }
  const std::string& adUnitName() const { return adUnitName_; }
  // The unit, None before it is made.
  Functional::Option<Unit> debugAdUnit() const { return Functional::Option<>::A(adUnit); }
  // "[LevelPlay:Interstitial, adUnitName=a1b2c3]".
  std::string DebugName() const;

  // One waterfall pass: makes the unit when the network is ready, takes a ready ad into Loaded (with an
  // Error line when the unit may not load out of place), drops a used one back to Initial, and starts a
  // load from Initial when canLoad (answering Yes). A failing load logs an Error and is penalized.
  StartedLoadingAd UpdateState(bool canLoad);
  // Sets Initial at once, then shows the unit: its result, or the success result after 30 s of scaled
  // time. Other failures of the show fail the task. Without a unit throws NullReferenceException.
  Engine::Task<Result> Show();
  // Log::LogT of "AdInstance: " + DebugName() + ": " + message.
  void LogMessage(std::string_view message, ::LogT level) const;

 private:
  static Engine::Task<void> LoadAd(std::shared_ptr<AdInstance> self, Unit unit);
  static Engine::Task<void> Penalize(std::shared_ptr<AdInstance> self);
  static Engine::Task<Result> ShowAd(std::shared_ptr<AdInstance> self);

  std::function<bool()> isAdNetworkInitialized;
  std::function<Unit(const std::string&)> createAdUnit;
  std::function<Engine::Task<Result>(const Unit&)> showAd;
  std::function<Result()> createSuccessResult;
  Data::Config::WaterfallSettings waterfallSettings;
  AdNetworkType adNetwork_;
  AdType adType_;
  std::string adUnitName_;
  Unit adUnit;
  State _state = State::Initial;
};

extern template class AdInstance<IInterstitialAd, InterstitialAd::IResult>;
extern template class AdInstance<IRewardedAd, RewardedAd::IResult>;

}  // namespace Quillon::Services::Ads

template <>
struct Support::EnumTraits<Quillon::Services::Ads::AdInstance<>::State> {
  using E = Quillon::Services::Ads::AdInstance<>::State;
  static constexpr std::string_view fullName = "Quillon.Services.Ads.AdInstance+State";
  static constexpr std::array<std::pair<E, std::string_view>, 4> members{
      {{E::Initial, "Initial"}, {E::Loading, "Loading"}, {E::Loaded, "Loaded"}, {E::Penalized, "Penalized"}}};
};

template <>
struct Support::EnumTraits<Quillon::Services::Ads::AdInstance<>::StartedLoadingAd> {
  using E = Quillon::Services::Ads::AdInstance<>::StartedLoadingAd;
  static constexpr std::string_view fullName = "Quillon.Services.Ads.AdInstance+StartedLoadingAd";
  static constexpr std::array<std::pair<E, std::string_view>, 2> members{{{E::Yes, "Yes"}, {E::No, "No"}}};
};
