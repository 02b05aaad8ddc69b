/*
 * Keeps a manager running from New to Dispose and turns its waterfalls' answers into the results
 * game code reads. New finishes what the constructor cannot do, then starts a loop that refreshes
 * the waterfalls; pause and focus notices switch that refreshing on and off through one shared
 * flag. A show goes through ShowFrom to a waterfall, and a mapping coroutine reduces the answer to
 * an enum. Dispose must be called to end the loop, since the loop itself keeps the manager alive.
 */
#include "External/Services/Ads/Runtime/AdsManager.hpp"

#include <string>
#include <utility>

#include "External/Services/Ads/Runtime/AdsManagerNotInitialized.hpp"
#include "External/Services/Ads/Runtime/DebugTester.hpp"
#include "External/Services/Bindings/Runtime/AdsBinding.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/RxRef.hpp"
#include "External/Services/Utils/Runtime/Log.hpp"
#include "External/Services/Utils/Runtime/OnApplicationFocusForwarder.hpp"
#include "External/Services/Utils/Runtime/OnApplicationPauseForwarder.hpp"
#include "engine/async/Waits.hpp"
#include "engine/context/PerEngine.hpp"
#include "engine/core/GameObject.hpp"
#include "support/Exceptions.hpp"
#include "support/Format.hpp"

namespace Quillon::Services::Ads {

namespace {

using Engine::Async::Clock;
using ManagerRef = Fablet::core::reactive::IRxRef<std::shared_ptr<IAdsManager>>;

// Held once per engine context, so the current manager and the build count are not shared between
// engines.
struct Statics {
  // Starts with the not-initialized object rather than null, so a reader can call the current
  // manager before any build.
  std::shared_ptr<ManagerRef> instance =
      Fablet::core::reactive::RxRef<>::A(std::shared_ptr<IAdsManager>(AdsManagerNotInitialized::instance));
  int32_t debugInstanceIndex = 0;
};

Statics& statics() {
  static Engine::PerEngine<Statics> slot;
  return slot.Get();
}

// Used both for the wait before the first update and for the wait between updates.
constexpr float kLoopSeconds = 1;

// A new scene object of that name, kept across scene loads, carrying the forwarder.
template <class Forwarder>
Forwarder* HandlerObject(std::string name) {
  Engine::GameObject* object = Engine::GameObject::Create(std::move(name));
  // Without this a scene load would destroy the object, and its notices would stop while the
  // manager lives on.
  Engine::Object::DontDestroyOnLoad(object);
  return object->AddComponent<Forwarder>();
}

// The log lines that differ between the two kinds of show.
struct ShowTexts {
  std::string_view notUpdating;
  std::string_view noWaterfall;
  std::string_view shown;  // "{0}": the unit, "{1}": the optional result
};

constexpr ShowTexts kInterstitialTexts{"Trying to show interstitial ad but shouldUpdateManager is false.",
                                       "Trying to show interstitial ad but interstitialAdWaterfall is not initialized.",
                                       "Interstitial ad [{0}] was shown, with result {1}"};
constexpr ShowTexts kRewardedTexts{"Trying to show rewarded ad but shouldUpdateManager is false.",
                                   "Trying to show rewarded ad but rewardedAdWaterfall is not initialized.",
                                   "Rewarded ad [{0}] was shown, with result {1}"};

// g++ 12 destroys the arguments of a call inside a co_await operand twice, so calls are awaited
// through named tasks here.
template <class W>
Engine::Task<typename W::ShowResult> ShowFrom(std::shared_ptr<W> waterfall, bool shouldUpdateManager, ShowTexts texts) {
  // Only logged: the show below still goes ahead. The flag is a copy taken when the show was
  // requested, so a later notice does not change it.
  if (!shouldUpdateManager) AdsManager::Log(texts.notUpdating, LogT::Error);
  // A missing waterfall answers like one that has no ad, with an empty unit id, so callers need no
  // case of their own for it.
  if (!waterfall) {
    AdsManager::Log(texts.noWaterfall, LogT::Error);
    co_return typename W::ShowResult(Functional::None::_, std::string());
  }
  // The waterfall parameter is held by value, so it outlives this wait even if the manager is
  // released meanwhile.
  auto show = waterfall->ShowAdForResult();
  typename W::ShowResult result = co_await show;
  // The pair holds the result first and the unit id second, while the text names the unit first,
  // hence the swapped arguments.
  AdsManager::Log(Support::Format(texts.shown, result.second, result.first), LogT::Info);
  co_return result;
}

// Takes just the running show, not the manager, because nothing of the manager is needed once the
// answer is in.
Engine::Task<InterstitialAdShowResult> MapInterstitial(
    Engine::Task<AdsManager::InterstitialWaterfall::ShowResult> show) {
  const Functional::Option<std::shared_ptr<const InterstitialAd::IResult>> result = (co_await show).first;
  if (result.isNone()) co_return InterstitialAdShowResult::NoAd;
  const auto& shown = result.unsafeGet();
  if (std::dynamic_pointer_cast<const InterstitialAd::Error>(shown)) co_return InterstitialAdShowResult::Error;
  if (std::dynamic_pointer_cast<const InterstitialAd::Shown>(shown)) co_return InterstitialAdShowResult::Shown;
  // Reached by a result that is neither Error nor Shown; a new kind of result needs its own case
  // above.
  throw Support::ExhaustiveMatchException(Support::Text(shown));
}

}  // namespace

std::shared_ptr<Fablet::core::reactive::IRxVal<std::shared_ptr<IAdsManager>>> AdsManager::Instance() {
  return statics().instance;
}

// Same object as Instance gives out, but through the type that can also be set.
const std::shared_ptr<ManagerRef>& AdsManager::_instance() { return statics().instance; }

int32_t AdsManager::debugInstanceIndex() { return statics().debugInstanceIndex; }

void AdsManager::Log(std::string_view message, ::LogT level) {
  Log::LogT("AdsManager: " + std::string(message), level);
}

std::shared_ptr<AdsManager> AdsManager::New(GetCurrentTime getCurrentTime,
                                            std::shared_ptr<RewardedWaterfall> rewardedAdWaterfall,
                                            std::shared_ptr<InterstitialWaterfall> interstitialAdWaterfall,
                                            AdNetworks adNetworks) {
  // The constructor is private, so std::make_shared cannot reach it and the manager is created
  // with new.
  std::shared_ptr<AdsManager> manager(new AdsManager(std::move(getCurrentTime), std::move(rewardedAdWaterfall),
                                                     std::move(interstitialAdWaterfall), std::move(adNetworks)));
  // Needs the finished shared_ptr, so it cannot move into the constructor. The provider gets a
  // weak pointer because the manager owns the provider, and a strong one would keep both alive for
  // good.
  manager->_interstitialAdsProvider =
      std::make_shared<InterstitialAdsProvider>(std::weak_ptr<InterstitialAdsProvider::IManager>(manager));
  // The loop receives a strong pointer: dropping every other reference does not stop it, only
  // Dispose does.
  RunLoop(manager).Forget();
  // Must come after the shared_ptr exists, since weak_from_this would give an empty pointer in the
  // constructor and each notice would be ignored.
  manager->SubscribeToNotices();
  return manager;
}

// A null adNetworks becomes an empty dictionary, which lets GameplayStart and GamePlayStop iterate
// without a null test.
AdsManager::AdsManager(GetCurrentTime getCurrentTime, std::shared_ptr<RewardedWaterfall> rewardedAdWaterfall,
                       std::shared_ptr<InterstitialWaterfall> interstitialAdWaterfall, AdNetworks adNetworks)
    : adNetworks_(adNetworks ? std::move(adNetworks) : std::make_shared<const AdNetworks::element_type>()),
      getCurrentTime(std::move(getCurrentTime)),
      rewardedAdWaterfall_(std::move(rewardedAdWaterfall)),
      interstitialAdWaterfall_(std::move(interstitialAdWaterfall)) {
  // Incremented before use, so the first manager of an engine context logs 1.
  const int32_t index = ++statics().debugInstanceIndex;
  Log(Support::Format("Initializing ads manager instance, {0}={1}.", "debugInstanceIndex", index), LogT::Debug);
  // Built from the members because the parameters of the same meaning have already been moved
  // from.
  debugTester = std::make_shared<DebugTester>(rewardedAdWaterfall_, interstitialAdWaterfall_);
}

// g++ 12 destroys the arguments of a call inside a co_await operand twice, so the waits are named.
Engine::Task<void> AdsManager::RunLoop(std::shared_ptr<AdsManager> self) {
  Engine::Task<void> first = Engine::Async::Delay(kLoopSeconds, Clock::Realtime);
  // Waiting first puts the earliest update about one second after New, not inside it.
  co_await first;
  // Read only after a wait: a Dispose 0.3 s into one lets the coroutine, and its hold on the
  // manager, last about 0.7 s more, but no further update runs.
  while (self->runAsyncTaskLoop) {
    // Both conditions are read afresh on each pass. A false one skips just this update and the
    // loop keeps ticking, so updates resume without a restart.
    if (self->shouldUpdateManager_ && !Bindings::AdsBinding::adLoadingSuspendedRx()->value()) {
      if (self->rewardedAdWaterfall_) self->rewardedAdWaterfall_->UpdateState();
      if (self->interstitialAdWaterfall_) self->interstitialAdWaterfall_->UpdateState();
    }
    Engine::Task<void> next = Engine::Async::Delay(kLoopSeconds, Clock::Realtime);
    co_await next;
  }
}

void AdsManager::SubscribeToNotices() {
  // The manager holds the subscriptions, so their handlers hold it weakly and do nothing once it
  // is gone.
  std::weak_ptr<AdsManager> weak = weak_from_this();
  pauseForwarder = HandlerObject<OnApplicationPauseForwarder>("AdsManager pause handler");
  // The flag means "may update", so paused is negated here while focused is passed on as it is.
  onApplicationPauseChangedSub = pauseForwarder->onApplicationPauseChanged()->Subscribe([weak](const bool& paused) {
    if (auto self = weak.lock()) self->OnNotice(!paused, Support::Format("game pause state =[{0}].", paused));
  });
  focusForwarder = HandlerObject<OnApplicationFocusForwarder>("AdsManager focus handler");
  onApplicationFocusChangedSub = focusForwarder->onApplicationFocusChanged()->Subscribe([weak](const bool& focused) {
    if (auto self = weak.lock()) self->OnNotice(focused, Support::Format("game focus state =[{0}].", focused));
  });
}

void AdsManager::OnNotice(bool shouldUpdate, std::string_view logLine) {
  // Pause and focus overwrite the same flag instead of being combined: paused=true followed by
  // focused=true leaves it true.
  shouldUpdateManager_ = shouldUpdate;
  Log(logLine, LogT::Info);
}

Engine::Task<InterstitialAdShowResult> AdsManager::TryShowInterstitial() {
  return MapInterstitial(ShowInterstitialForResult());
}

Engine::Task<AdsManager::InterstitialWaterfall::ShowResult> AdsManager::ShowInterstitialForResult() {
  return ShowFrom(interstitialAdWaterfall_, shouldUpdateManager_, kInterstitialTexts);
}

Engine::Task<AdsManager::RewardedWaterfall::ShowResult> AdsManager::ShowRewardedForResult() {
  // The number is the context's build count, so it names the latest manager built, not necessarily
  // this one.
  Log(Support::Format("Trying to show rewarded ad. {0}={1}", "debugInstanceIndex", debugInstanceIndex()), LogT::Info);
  return ShowFrom(rewardedAdWaterfall_, shouldUpdateManager_, kRewardedTexts);
}

// Needs a manager held by std::shared_ptr; the coroutine keeps that pointer because it uses the
// manager again after the ad has ended.
Engine::Task<RewardedAdShowResult> AdsManager::ShowRewarded() { return ShowRewardedMapped(shared_from_this()); }

Engine::Task<RewardedAdShowResult> AdsManager::ShowRewardedMapped(std::shared_ptr<AdsManager> self) {
  Engine::Task<RewardedWaterfall::ShowResult> show = self->ShowRewardedForResult();
  const Functional::Option<std::shared_ptr<const RewardedAd::IResult>> result = (co_await show).first;
  if (result.isNone()) co_return RewardedAdShowResult::NoAd;
  const auto& shown = result.unsafeGet();
  if (std::dynamic_pointer_cast<const RewardedAd::Error>(shown)) co_return RewardedAdShowResult::Error;
  if (auto watched = std::dynamic_pointer_cast<const RewardedAd::Shown>(shown)) {
    // Leaves before the registration below, so an ad closed without a reward does not reach the
    // interstitial caps.
    if (!watched->userRewarded()) co_return RewardedAdShowResult::ShownCancelled;
    self->_interstitialAdsProvider->RegisterRewardedAdShown();
    co_return RewardedAdShowResult::ShownWatched;
  }
  throw Support::ExhaustiveMatchException(Support::Text(shown));
}

std::shared_ptr<const IInterstitialResult> AdsManager::GetInterstitial() {
  return _interstitialAdsProvider->TryGetInterstitial();
}

void AdsManager::RegisterLevelChange() { _interstitialAdsProvider->RegisterLevelChange(); }

bool AdsManager::IsRewardedAvailable() const { return rewardedAdWaterfall_ && rewardedAdWaterfall_->adAvailable(); }

bool AdsManager::IsInterstitialAvailable() const {
  return interstitialAdWaterfall_ && interstitialAdWaterfall_->adAvailable();
}

// A missing waterfall gives an empty list rather than an error.
std::vector<AdNetworkType> AdsManager::GetAllAvailableAdsFor(AdType adType) const {
  switch (adType) {
    case AdType::Rewarded:
      return rewardedAdWaterfall_ ? rewardedAdWaterfall_->GetAllAvailableAds() : std::vector<AdNetworkType>();
    case AdType::Interstitial:
      return interstitialAdWaterfall_ ? interstitialAdWaterfall_->GetAllAvailableAds() : std::vector<AdNetworkType>();
  }
  // The switch has no default, so a value outside the two cases, such as one cast from an integer,
  // falls through to here.
  throw Support::ArgumentOutOfRangeException("adType");
}

void AdsManager::GameplayStart() {
  for (const auto& [type, network] : *adNetworks_) network->GameplayStart();
}

void AdsManager::GamePlayStop() {
  for (const auto& [type, network] : *adNetworks_) network->GamePlayStop();
}

// Relies on the subscriptions made in New, which it uses without a null test.
void AdsManager::Dispose() {
  debugTester->Dispose();
  runAsyncTaskLoop = false;
  // Subscriptions end before the objects that raise the notices are destroyed, so no notice during
  // the teardown changes the flag.
  onApplicationPauseChangedSub->Dispose();
  onApplicationFocusChangedSub->Dispose();
  // Destroys the whole scene object, not only its component; since it survives scene loads, it
  // would otherwise remain after each replaced manager.
  if (pauseForwarder) Engine::Object::Destroy(pauseForwarder->gameObject());
  if (focusForwarder) Engine::Object::Destroy(focusForwarder->gameObject());
}

}  // namespace Quillon::Services::Ads
