/*
 * Shows cross-promotion cards as interstitial ads by driving the shared CrossPromoteBundleVideo
 * view. Load and IsAdLoaded only query that view, so the units hold no card of their own. TryShow
 * picks a card, announces it, opens it and waits for the view's finish callback.
 */
#include "External/Services/Ads/Runtime/CrossPromoInterstitial.hpp"

#include "External/Services/Ads/Runtime/CrossPromoteBundleVideo.hpp"
#include "External/Services/Utils/Runtime/Log.hpp"
#include "engine/async/Waits.hpp"
#include "engine/context/PerEngine.hpp"
#include "support/Exceptions.hpp"

namespace Quillon::Services::Ads {

namespace {

// Wraps a value already known, so Load can answer through the task interface without waiting for
// anything.
Engine::Task<bool> Completed(bool value) { co_return value; }

std::shared_ptr<const InterstitialAd::IResult> Failed(std::string error) {
  return std::make_shared<const InterstitialAd::Error>(std::move(error));
}

}  // namespace

Support::Event<>& CrossPromoInterstitial::onAdOpened() {
  static Engine::PerEngine<Support::Event<>> event;
  return event.Get();
}

CrossPromoInterstitial::CrossPromoInterstitial(std::string adUnitId, std::shared_ptr<AdEventsReporter> reporter)
    : adUnitId_(std::move(adUnitId)), reporter(std::move(reporter)) {
  if (!this->reporter) throw Support::ArgumentNullException("reporter");
}

Engine::Task<bool> CrossPromoInterstitial::Load() {
  Engine::Handle<CrossPromoteBundleVideo> view = CrossPromoteBundleVideo::Instance();
  return Completed(view && view->LoadAd());
}

bool CrossPromoInterstitial::IsAdLoaded() const {
  Engine::Handle<CrossPromoteBundleVideo> view = CrossPromoteBundleVideo::Instance();
  return view && view->IsAllLoaded();
}

Engine::Task<std::shared_ptr<const InterstitialAd::IResult>> CrossPromoInterstitial::TryShow() {
  // The shared_ptr keeps the unit alive until the card closes, as Show still needs its reporter
  // then.
  return Show(shared_from_this());
}

// g++ 12 destroys the arguments of a call inside a co_await operand twice, so such calls are
// awaited through a named task.
Engine::Task<std::shared_ptr<const InterstitialAd::IResult>> CrossPromoInterstitial::Show(
    std::shared_ptr<CrossPromoInterstitial> self) {
  Log::Info("CrossPromoInterstitial: Watching ad.");
  Engine::Handle<CrossPromoteBundleVideo> view = CrossPromoteBundleVideo::Instance();
  // Checked before LoadAd, which would pick a new card while the old one is still open. This
  // refusal reports no ad event.
  if (view && view->isCardOnScreen()) co_return Failed("Cross-promotion card already on screen.");
  // Picks again even if Load succeeded earlier, so the card shown need not be the one picked then.
  if (!view || !view->LoadAd()) {
    self->reporter->Report(AdEvent::ShowFailed, NETWORK_TYPE, *self);
    co_return Failed("Unexpected error when trying to show.");
  }
  self->reporter->Report(AdEvent::Show, NETWORK_TYPE, *self);
  onAdOpened().Invoke();
  auto finished = std::make_shared<bool>(false);
  // Both callbacks set the same flag, so either way of finishing counts as WatchSuccess. They are
  // set before InitAd so that the finish cannot be missed.
  view->SetFinishAction([finished] { *finished = true; }, [finished] { *finished = true; });
  view->InitAd();
  Engine::Task<void> closed = Engine::Async::WaitUntil([finished] { return *finished; });
  co_await closed;
  self->reporter->Report(AdEvent::WatchSuccess, NETWORK_TYPE, *self);
  co_return InterstitialAd::Shown::instance;
}

}  // namespace Quillon::Services::Ads
