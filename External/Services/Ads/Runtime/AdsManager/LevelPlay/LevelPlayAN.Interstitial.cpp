/*
 * Shows one interstitial and turns the SDK's events into a single awaited answer. Show attaches
 * handlers to the ad object, starts the ad and waits; the handlers report analytics events and
 * record the outcome in a ShowCall that they share with the waiting coroutine. The handlers have
 * to be attached before the ad is shown and removed after the wait, so that each show hears only
 * its own events.
 */
#include "External/Services/Ads/Runtime/AdsManager/LevelPlay/LevelPlayAN.Interstitial.hpp"

#include <utility>

#include "External/Services/Ads/Runtime/Exts.hpp"
#include "engine/async/Waits.hpp"
#include "support/Delegate.hpp"
#include "support/Format.hpp"

namespace Quillon::Services::Ads {

namespace {

using Engine::Ports::AdError;
using Engine::Ports::AdInfo;

// What the handlers of one show tell its wait.
struct ShowCall {
  // Set by a close as well as by a display failure, so it ends the wait without telling which of
  // them happened; displayFailure tells that.
  bool isFinished = false;
  Functional::Option<std::string> displayFailure;
};

}  // namespace

LevelPlayAN::Interstitial::Interstitial(std::string adUnitId, std::shared_ptr<AdEventsReporter> reporter)
    : Unit(Engine::Ports::AdFormat::Interstitial, std::move(adUnitId), std::move(reporter)) {}

void LevelPlayAN::Interstitial::OnLoadFailed(const AdError& error) {
  Report(AdEvent::RequestFail);
  LevelPlayAN::Log(
      Support::Format("OnAdLoadFailedEvent:[errorCode={0}, ErrorMessage={1}]", error.code, error.message),
      LogT::Warning);
}

Engine::Task<std::shared_ptr<const InterstitialAd::IResult>> LevelPlayAN::Interstitial::TryShow() {
  // The coroutine takes a strong pointer, so the unit stays alive until the show has been
  // answered.
  return Show(std::static_pointer_cast<Interstitial>(shared_from_this()));
}

// g++ 12 destroys the arguments of a call inside a co_await operand twice, so such calls are
// awaited through a named task.
Engine::Task<std::shared_ptr<const InterstitialAd::IResult>> LevelPlayAN::Interstitial::Show(
    std::shared_ptr<Interstitial> self) {
  // A copy of the pointer, so the handlers are removed from the same ad object they were added to.
  const std::shared_ptr<Engine::Ports::IAdObject> ad = self->ad();
  if (!ad->IsAdReady()) co_return std::make_shared<const InterstitialAd::Error>("Interstitial is not loaded.");
  // Shared rather than local to the coroutine, so a handler that still holds it never writes to
  // freed memory.
  auto call = std::make_shared<ShowCall>();
  std::weak_ptr<Interstitial> weak = self;
  // Reports only; being displayed does not end the wait.
  Support::Delegate<void(const AdInfo&)> displayed = self->Reporting(AdEvent::Show);
  Support::Delegate<void(const AdInfo&, const AdError&)> displayFailed([weak, call](const AdInfo& info,
                                                                                    const AdError& error) {
    if (auto unit = weak.lock()) unit->Report(AdEvent::ShowFailed, Exts::ToParams(info));
    LevelPlayAN::Log(DisplayFailedText(error), LogT::Error);
    call->displayFailure = Functional::Option<>::Some(DisplayFailedText(error));
    call->isFinished = true;
  });
  // A close after a display failure is not a watched ad.
  Support::Delegate<void(const AdInfo&)> closed([weak, call](const AdInfo& info) {
    // Also makes a repeated close harmless: WatchSuccess is reported at most once per show.
    if (call->isFinished) return;
    call->isFinished = true;
    if (auto unit = weak.lock()) unit->Report(AdEvent::WatchSuccess, Exts::ToParams(info));
  });
  ad->displayed().Add(displayed);
  ad->displayFailed().Add(displayFailed);
  ad->closed().Add(closed);
  self->ReportPreShow();
  co_await Engine::Async::Delay(0.1f);
  ad->Show();
  Engine::Task<void> finished = Engine::Async::WaitUntil([call] { return call->isFinished; });
  co_await finished;
  // Handlers left on the ad object would run again in the next show and report its events twice.
  ad->displayed().Remove(displayed);
  ad->displayFailed().Remove(displayFailed);
  ad->closed().Remove(closed);
  if (call->displayFailure.isSome())
    co_return std::make_shared<const InterstitialAd::Error>(call->displayFailure.unsafeGet());
  co_return InterstitialAd::Shown::instance;
}

}  // namespace Quillon::Services::Ads
