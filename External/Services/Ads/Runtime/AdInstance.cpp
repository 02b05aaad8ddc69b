/*
 * Carries one waterfall entry through its states and makes the entries for interstitials, rewarded
 * ads and interstitials shown as rewarded. The factories give the template its callbacks, so one
 * state machine serves both ad types. UpdateState makes the unit and starts LoadAd, which ends in
 * Loaded or goes on to Penalize, and that leads back to Initial; Show resets the state and hands
 * over to ShowAd. These steps share _state and adUnit, so a coroutine that resumes after a wait
 * may find a state set by another call.
 */
#include "External/Services/Ads/Runtime/AdInstance.hpp"

#include <exception>
#include <optional>

#include "External/Services/Ads/Runtime/AdExtensions.hpp"
#include "External/Services/Utils/Runtime/Log.hpp"
#include "engine/async/AsyncErrors.hpp"
#include "engine/async/Timeout.hpp"
#include "engine/async/Waits.hpp"
#include "support/Exceptions.hpp"
#include "support/Format.hpp"

namespace Quillon::Services::Ads {

namespace {

using Engine::Async::Clock;

// Returns the caller's own reference, so the factories can check and bind the network in one step
// before they use it.
const std::shared_ptr<IAdNetwork>& Checked(const std::shared_ptr<IAdNetwork>& adNet) {
  if (!adNet) throw Support::ArgumentNullException("adNet");
  return adNet;
}

// The shows hold no state, so every entry of a row shares them.
Engine::Task<std::shared_ptr<const InterstitialAd::IResult>> ShowInterstitial(
    const std::shared_ptr<IInterstitialAd>& unit) {
  return unit->TryShow();
}

Engine::Task<std::shared_ptr<const RewardedAd::IResult>> ShowRewarded(const std::shared_ptr<IRewardedAd>& unit) {
  return unit->TryShow();
}

std::shared_ptr<const InterstitialAd::IResult> InterstitialShown() { return InterstitialAd::Shown::instance; }

std::shared_ptr<const RewardedAd::IResult> RewardedSuccess() { return RewardedAd::Shown::success; }

}  // namespace

// ---- the factories

std::shared_ptr<AdInstance<>::Interstitial> AdInstance<>::CreateInterstitial(
    const std::shared_ptr<IAdNetwork>& adNet, std::string adUnit,
    const Data::Config::WaterfallSettings& waterfallSettings) {
  // The name is a reference, but the lambdas capture it by value: each holds its own shared
  // pointer, which keeps the network alive as long as the entry.
  const std::shared_ptr<IAdNetwork>& network = Checked(adNet);
  return std::make_shared<Interstitial>(
      network->GetAdNetworkType(), AdType::Interstitial, std::move(adUnit),
      [network] { return network->IsInitialized(); },
      [network](const std::string& id) { return network->CreateInterstitialAdUnit(id); }, &ShowInterstitial,
      &InterstitialShown, waterfallSettings);
}

std::shared_ptr<AdInstance<>::Rewarded> AdInstance<>::CreateRewarded(
    const std::shared_ptr<IAdNetwork>& adNet, std::string adUnit,
    const Data::Config::WaterfallSettings& waterfallSettings) {
  const std::shared_ptr<IAdNetwork>& network = Checked(adNet);
  return std::make_shared<Rewarded>(
      network->GetAdNetworkType(), AdType::Rewarded, std::move(adUnit), [network] { return network->IsInitialized(); },
      [network](const std::string& id) { return network->CreateRewardedAdUnit(id); }, &ShowRewarded, &RewardedSuccess,
      waterfallSettings);
}

std::shared_ptr<AdInstance<>::Rewarded> AdInstance<>::CreateInterstitialAsRewarded(
    const std::shared_ptr<IAdNetwork>& adNet, std::string adUnit,
    const Data::Config::WaterfallSettings& waterfallSettings) {
  const std::shared_ptr<IAdNetwork>& network = Checked(adNet);
  // The wrapping happens when the unit is made, so the rest of the entry treats it like any
  // rewarded unit. The network is asked for an interstitial, while the entry reports
  // AdType::Rewarded.
  return std::make_shared<Rewarded>(
      network->GetAdNetworkType(), AdType::Rewarded, std::move(adUnit), [network] { return network->IsInitialized(); },
      [network](const std::string& id) { return AdExtensions::AsRewardedAd(network->CreateInterstitialAdUnit(id)); },
      &ShowRewarded, &RewardedSuccess, waterfallSettings);
}

// ---- AdInstance<A, R>

template <class A, class R>
AdInstance<A, R>::AdInstance(AdNetworkType adNetwork, AdType adType, std::string adUnitName,
                             std::function<bool()> isAdNetworkInitialized,
                             std::function<Unit(const std::string&)> createAdUnit,
                             std::function<Engine::Task<Result>(const Unit&)> showAd,
                             std::function<Result()> createSuccessResult,
                             Data::Config::WaterfallSettings waterfallSettings)
    : isAdNetworkInitialized(std::move(isAdNetworkInitialized)),
      createAdUnit(std::move(createAdUnit)),
      showAd(std::move(showAd)),
      createSuccessResult(std::move(createSuccessResult)),
      waterfallSettings(waterfallSettings),
      adNetwork_(adNetwork),
      adType_(adType),
      adUnitName_(std::move(adUnitName)) {}

template <class A, class R>
std::string AdInstance<A, R>::DebugName() const {
  return Support::Format("[{0}:{1}, {2}={3}]", adNetwork_, adType_, "adUnitName", adUnitName_);
}

template <class A, class R>
void AdInstance<A, R>::LogMessage(std::string_view message, ::LogT level) const {
  Log::LogT("AdInstance: " + DebugName() + ": " + std::string(message), level);
}

template <class A, class R>
typename AdInstance<A, R>::StartedLoadingAd AdInstance<A, R>::UpdateState(bool canLoad) {
  // The unit is made in the first pass that finds the network initialized. Until then each pass
  // answers No and leaves the state alone.
  if (!adUnit) {
    if (!isAdNetworkInitialized()) return StartedLoadingAd::No;
    adUnit = createAdUnit(adUnitName_);
  }
  // Asked in every pass, because the unit can gain or lose its ad without this object taking part.
  const bool loaded = adUnit->IsAdLoaded();
  // A ready ad is taken from any other state, also from Penalized. That is how a load that
  // succeeds after its time-out still becomes usable before the penalty ends.
  if (loaded && _state != State::Loaded) {
    if (!adUnit->settings().canLoadOutOfPlace)
      LogMessage(Support::Format("Ad state changed to loaded out of place. Current state {0}.", _state), LogT::Error);
    _state = State::Loaded;
    return StartedLoadingAd::No;
  }
  switch (_state) {
    case State::Initial:
      if (!canLoad) return StartedLoadingAd::No;
      // Set before LoadAd starts: if the load ended without waiting, setting it afterwards would
      // overwrite the Loaded or Penalized that LoadAd had left.
      _state = State::Loading;
      // shared_from_this gives the detached task its own hold on the instance; it throws if the
      // instance is not owned by a shared_ptr.
      LoadAd(this->shared_from_this(), adUnit).Forget();
      return StartedLoadingAd::Yes;
    // LoadAd and Penalize move the entry out of these two states, so a pass has nothing to start
    // here.
    case State::Loading:
    case State::Penalized: return StartedLoadingAd::No;
    case State::Loaded:
      // The ad was used up or lost. The answer is No even when canLoad is true, so the new load
      // starts in a later pass.
      if (!loaded) _state = State::Initial;
      return StartedLoadingAd::No;
  }
  throw Support::ExhaustiveMatchException(Support::Text(_state));
}

// g++ 12 destroys the arguments of a call inside a co_await operand twice, so such calls are
// awaited through a named task.
template <class A, class R>
Engine::Task<void> AdInstance<A, R>::LoadAd(std::shared_ptr<AdInstance> self, Unit unit) {
  // Together the two variables tell the endings apart: loaded is true on success, failure holds a
  // text after an exception, and neither is set when Load answered false or timed out. That last
  // case is penalized without an error line.
  bool loaded = false;
  std::optional<std::string> failure;
  try {
    Engine::Task<bool> load = Engine::Async::WithTimeout(
        unit->Load(), static_cast<float>(self->waterfallSettings.loadRequestTimeout), Clock::Scaled);
    loaded = co_await load;
  } catch (const Engine::TimeoutError&) {  // the unit's own load keeps running; IsAdLoaded sees a late success
  } catch (const std::exception&) {
    // A catch handler may not contain co_await, so the text is kept and the penalty is awaited
    // after the try block.
    failure = Support::Text(Support::ExceptionRef::Current());
  } catch (...) {
    failure = "Unknown exception";
  }
  if (loaded) {
    self->_state = State::Loaded;
    co_return;
  }
  if (failure) self->LogMessage("Load failed with an exception: " + *failure, LogT::Error);
  // This gives up self, so anything that needs the instance has to come before it.
  Engine::Task<void> penalty = Penalize(std::move(self));
  co_await penalty;
}

template <class A, class R>
Engine::Task<void> AdInstance<A, R>::Penalize(std::shared_ptr<AdInstance> self) {
  self->_state = State::Penalized;
  co_await Engine::Async::Delay(static_cast<float>(self->waterfallSettings.penaltyDuration), Clock::Realtime);
  // UpdateState may have taken a late ad during the wait. The state is then left as it is, since
  // going back to Initial would drop a ready ad.
  if (self->_state == State::Penalized) {
    self->_state = State::Initial;
    co_return;
  }
  self->LogMessage(Support::Format("Ad was penalized, but state was {0} after penalty.", self->_state), LogT::Error);
}

// A plain function, not a coroutine: the log line and the state change are done by the time it
// returns, whether or not the caller awaits the task.
template <class A, class R>
Engine::Task<typename AdInstance<A, R>::Result> AdInstance<A, R>::Show() {
  LogMessage(Support::Format("Showing ad. Current state {0}.", _state), LogT::Info);
  _state = State::Initial;
  return ShowAd(this->shared_from_this());
}

template <class A, class R>
Engine::Task<typename AdInstance<A, R>::Result> AdInstance<A, R>::ShowAd(std::shared_ptr<AdInstance> self) {
  // Still empty after the try block only when a TimeoutError was caught, and one thrown by the
  // show itself counts the same as the 30 s limit.
  std::optional<Result> result;
  try {
    Engine::Task<Result> show =
        Engine::Async::WithTimeout(self->showAd(Support::NotNull(self->adUnit)), SHOW_TIMEOUT_SECONDS, Clock::Scaled);
    result = co_await show;
  } catch (const Engine::TimeoutError&) {  // the late result is dropped
  }
  if (result) {
    self->LogMessage(Support::Format("Ad showed successfully, result - {0}.", *result), LogT::Info);
    co_return std::move(*result);
  }
  self->LogMessage("Time out while waiting for a result. Returning success result.", LogT::Info);
  // A rewarded entry thus answers RewardedAd::Shown::success although no result arrived.
  co_return self->createSuccessResult();
}

// The member definitions are in this file and the header declares both instantiations extern, so
// another pair of types needs a line here and there or it will not link.
template class AdInstance<IInterstitialAd, InterstitialAd::IResult>;
template class AdInstance<IRewardedAd, RewardedAd::IResult>;

}  // namespace Quillon::Services::Ads
