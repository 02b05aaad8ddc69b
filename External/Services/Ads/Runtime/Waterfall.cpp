/*
 * Keeps ad instances in priority order, loads them and shows the first ready one, moving on when a
 * show fails soon enough. UpdateState drives the loading and paces it by canLoadNextAdAt_.
 * ShowAdForResult walks the list and gives each result to handleAd, which answers Continue or
 * Return; the two static handlers have the shape of that callback and share HandleResult.
 */
#include "External/Services/Ads/Runtime/Waterfall.hpp"

#include "External/Services/Utils/Runtime/Log.hpp"
#include "support/Exceptions.hpp"
#include "support/Format.hpp"
#include "support/ToText.hpp"

namespace Quillon::Services::Ads {

namespace {

// The twins of the two handlers; `kind` is the one word their error lines differ in.
template <class R, class Error, class Shown, class Instance>
std::shared_ptr<const Waterfall<>::IAdHandleResult> HandleResult(const std::shared_ptr<Instance>& adInstance,
                                                                 const std::shared_ptr<const R>& result,
                                                                 bool canFallback, std::string_view kind) {
  using Return = Waterfall<>::Return<R>;
  // For a rewarded ad this includes one closed before its reward, so such a show ends the walk
  // too.
  if (std::dynamic_pointer_cast<const Shown>(result)) {
    Log::Info("Ad=" + adInstance->DebugName() + " shown.");
    return std::make_shared<const Return>(result, adInstance->adUnitName());
  }
  if (std::dynamic_pointer_cast<const Error>(result)) {
    Log::Error(
        Support::Format("Error when trying to show {0} ad. Ad={1}, error={2}.", kind, adInstance->DebugName(), result));
    // The error goes no further than the log here; the next ready ad decides the outcome.
    if (canFallback) return std::make_shared<const Waterfall<>::Continue>();
    Log::Error("Could not fall back after error, because the wait time was too long.");
    return std::make_shared<const Return>(result, adInstance->adUnitName());
  }
  throw Support::ExhaustiveMatchException(Support::Text(result));
}

}  // namespace

std::shared_ptr<const Waterfall<>::IAdHandleResult> Waterfall<>::HandleInterstitialResult(
    const std::shared_ptr<AdInstance<>::Interstitial>& adInstance,
    const std::shared_ptr<const InterstitialAd::IResult>& result, bool canFallback) {
  return HandleResult<InterstitialAd::IResult, InterstitialAd::Error, InterstitialAd::Shown>(
      adInstance, result, canFallback, "interstitial");
}

std::shared_ptr<const Waterfall<>::IAdHandleResult> Waterfall<>::HandleRewardedResult(
    const std::shared_ptr<AdInstance<>::Rewarded>& adInstance, const std::shared_ptr<const RewardedAd::IResult>& result,
    bool canFallback) {
  return HandleResult<RewardedAd::IResult, RewardedAd::Error, RewardedAd::Shown>(adInstance, result, canFallback,
                                                                                 "rewarded");
}

template <class A, class R>
Waterfall<A, R>::Waterfall(std::vector<std::shared_ptr<Instance>> ads,
                           Data::Config::WaterfallSettings waterfallSettings, std::function<float()> getCurrentTime,
                           HandleAd handleAd, AdType adType, float canLoadInitialAdAt)
    : ads(std::move(ads)),
      waterfallSettings(waterfallSettings),
      getCurrentTime(std::move(getCurrentTime)),
      handleAd(std::move(handleAd)),
      adType_(adType),
      canLoadNextAdAt_(canLoadInitialAdAt) {
  // The parameter has been moved from and hides the member, hence this->ads. Later loops use the
  // entries without a null check.
  for (const auto& entry : this->ads)
    if (!entry) throw Support::ArgumentNullException("ads");
}

template <class A, class R>
void Waterfall<A, R>::UpdateState() {
  int32_t loading = 0;
  for (const auto& entry : ads)
    if (entry->IsLoading()) ++loading;
  for (const auto& entry : ads) {
    const float now = getCurrentTime();
    // While other loads run, another may start only below the maximum and after the delay: with 1
    // loading, a maximum of 2 and the next load at 105, an update at 105 is refused and one at 106
    // allowed.
    const bool canLoad =
        loading == 0 || (loading < waterfallSettings.maxConcurrentLoadRequests && canLoadNextAdAt_ < now);
    if (entry->UpdateState(canLoad) == AdInstance<>::StartedLoadingAd::Yes)
      canLoadNextAdAt_ = getCurrentTime() + static_cast<float>(waterfallSettings.delayBetweenLoads);
  }
}

template <class A, class R>
bool Waterfall<A, R>::adAvailable() const {
  for (const auto& entry : ads)
    if (entry->IsReady()) return true;
  return false;
}

template <class A, class R>
std::vector<AdNetworkType> Waterfall<A, R>::GetAllAvailableAds() const {
  std::vector<AdNetworkType> networks;
  for (const auto& entry : ads)
    if (entry->IsReady()) networks.push_back(entry->adNetwork());
  return networks;
}

template <class A, class R>
void Waterfall<A, R>::Log(std::string_view message, ::LogT level) const {
  Log::LogT("Waterfall: " + std::string(message), level);
}

template <class A, class R>
Engine::Task<typename Waterfall<A, R>::ShowResult> Waterfall<A, R>::ShowAdForResult() {
  // shared_from_this needs the waterfall to be owned by a shared_ptr; the coroutine then keeps it
  // alive until the show ends.
  return ShowFirstReady(this->shared_from_this());
}

template <class A, class R>
Engine::Task<typename Waterfall<A, R>::ShowResult> Waterfall<A, R>::ShowFirstReady(std::shared_ptr<Waterfall> self) {
  // Taken once, so the time spent in earlier failed shows counts against the fallback limit.
  const float startTime = self->getCurrentTime();
  for (size_t i = 0; i < self->ads.size(); ++i) {
    std::shared_ptr<Instance> entry = self->ads[i];
    if (!entry->IsReady()) {
      self->Log("ad not ready for instance " + entry->DebugName() + ".", LogT::Debug);
      continue;
    }
    // Waits for the whole show; the readiness of later entries is asked only when their turn
    // comes.
    Result result = co_await entry->Show();
    // Started at 100 with a limit of 10, a failure at 110 may still fall back and one at 111 may
    // not.
    const bool canFallback = self->getCurrentTime() <=
                             startTime + static_cast<float>(self->waterfallSettings.maxFallbackDurationAfterFailedShow);
    std::shared_ptr<const Waterfall<>::IAdHandleResult> handled = self->handleAd(entry, result, canFallback);
    if (std::dynamic_pointer_cast<const Waterfall<>::Continue>(handled)) {
      self->Log("Ad show resulted in Continue. Trying to show another ad. Ad=" + entry->DebugName(), LogT::Debug);
      continue;
    }
    if (auto answer = std::dynamic_pointer_cast<const Waterfall<>::Return<R>>(handled)) {
      self->Log("Ad show resulted in Return. Returning with a show result. Ad=" + entry->DebugName(), LogT::Debug);
      co_return ShowResult(Functional::Option<>::Some(answer->result()), answer->adUnit());
    }
    // A null answer from handleAd ends here too, as both casts give null.
    throw Support::ArgumentOutOfRangeException("handleAdResult");
  }
  self->Log("Could not find any ad to show.", LogT::Info);
  // Also reached when the last ready ad failed within the limit, so None can mean a failed show as
  // well as no ready ad.
  co_return ShowResult(Functional::Option<Result>::None, std::string());
}

// The member definitions are in this source, not the header, so another pair of types needs its
// own line here to link.
template class Waterfall<IInterstitialAd, InterstitialAd::IResult>;
template class Waterfall<IRewardedAd, RewardedAd::IResult>;

}  // namespace Quillon::Services::Ads
