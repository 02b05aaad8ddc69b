#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "External/Services/Ads/Runtime/AdInstance.hpp"
#include "External/Services/Ads/Runtime/AdNetworkType.hpp"
#include "External/Services/Ads/Runtime/AdType.hpp"
#include "External/Services/Ads/Runtime/Data/Config.hpp"
#include "External/Services/Utils/Runtime/Functional/Option.hpp"
#include "External/Services/Utils/Runtime/LogT.hpp"
#include "engine/async/Task.hpp"

namespace Quillon::Services::Ads {

template <class A = void, class R = void>
class Waterfall;

// The static class `Waterfall`: what a result handler answers, and the ads manager's two handlers.
template <>
class Waterfall<void, void> {
 public:
  // The closed union Continue or Return<R>, held as std::shared_ptr<const IAdHandleResult>.
  class IAdHandleResult {
   public:
    virtual ~IAdHandleResult() = default;
  };
  // Try the next entry.
  class Continue final : public IAdHandleResult {};
  // Stop and answer with this result and ad-unit id.
  template <class R>
  class Return final : public IAdHandleResult {
   public:
    Return(std::shared_ptr<const R> result, std::string adUnit)
        : result_(std::move(result)), adUnit_(std::move(adUnit)) {}
    const std::shared_ptr<const R>& result() const { return result_; }
    const std::string& adUnit() const { return adUnit_; }

   private:
    std::shared_ptr<const R> result_;
    std::string adUnit_;
  };

  // Shown: Return (after an Info line). Error: an Error line, then Continue when canFallback, else
  // Return with the error after a second Error line. Any other result, or none, throws
  // ExhaustiveMatchException.
  static std::shared_ptr<const IAdHandleResult> HandleInterstitialResult(
      const std::shared_ptr<AdInstance<>::Interstitial>& adInstance,
      const std::shared_ptr<const InterstitialAd::IResult>& result, bool canFallback);
  // The same for rewarded results; a Shown result returns whether the user was rewarded or not.
  static std::shared_ptr<const IAdHandleResult> HandleRewardedResult(
      const std::shared_ptr<AdInstance<>::Rewarded>& adInstance,
      const std::shared_ptr<const RewardedAd::IResult>& result, bool canFallback);
};

// The ad instances of one ad type in priority order, first entry first. Each pass lets every Initial
// entry load when nothing is loading, and otherwise at most maxConcurrentLoadRequests loads at once,
// delayBetweenLoads apart; a show takes the highest ready entry and falls back to the next ready one
// after a failure within maxFallbackDurationAfterFailedShow of the show's start. Times are seconds on
// getCurrentTime's clock (the ads manager's unscaled time since start-up). Held by std::shared_ptr.
// Main thread only.
template <class A, class R>
class Waterfall final : public std::enable_shared_from_this<Waterfall<A, R>> {
 public:
  using Instance = AdInstance<A, R>;
  using Result = std::shared_ptr<const R>;
  using HandleAd = std::function<std::shared_ptr<const Waterfall<>::IAdHandleResult>(
      const std::shared_ptr<Instance>& adInstance, const Result& result, bool canFallback)>;
  // The shown (or failed) result and its unit's id; None and "" when nothing showed.
  using ShowResult = std::pair<Functional::Option<Result>, std::string>;

  // Null entries throw ArgumentNullException. The first pass that finds a load running may start
  // another one only after canLoadInitialAdAt.
  Waterfall(std::vector<std::shared_ptr<Instance>> ads, Data::Config::WaterfallSettings waterfallSettings,
            std::function<float()> getCurrentTime, HandleAd handleAd, AdType adType, float canLoadInitialAdAt);

  // One scheduling pass over the entries in order.
  void UpdateState();
  // Whether some entry is ready.
  bool adAvailable() const;
  // The network of every ready entry, in priority order, repeats kept.
  std::vector<AdNetworkType> GetAllAvailableAds() const;
  // Shows the first ready entry; a failure it may fall back from moves on to the ready entries below it.
  // A handler answer outside the union fails the task with ArgumentOutOfRangeException.
  Engine::Task<ShowResult> ShowAdForResult();
  // Log::LogT of "Waterfall: " + message.
  void Log(std::string_view message, ::LogT level) const;

  // The entries, fixed for the waterfall's life.
  const std::vector<std::shared_ptr<Instance>>& debugAllAds() const { return ads; }
  AdType adType() const { return adType_; }
  float canLoadNextAdAt() const { return canLoadNextAdAt_; }

 private:
  static Engine::Task<ShowResult> ShowFirstReady(std::shared_ptr<Waterfall> self);

  std::vector<std::shared_ptr<Instance>> ads;
  Data::Config::WaterfallSettings waterfallSettings;
  std::function<float()> getCurrentTime;
  HandleAd handleAd;
  AdType adType_;
  float canLoadNextAdAt_;
};

extern template class Waterfall<IInterstitialAd, InterstitialAd::IResult>;
extern template class Waterfall<IRewardedAd, RewardedAd::IResult>;

}  // namespace Quillon::Services::Ads
