/*
 * Runs popups through one current slot, _maybeCurrentPopupRx, and a queue. A request reaches
 * ShowHandler: with no current popup it shows directly, otherwise the current one is suspended
 * first and shown again when the new one's final result arrives. While suspending_ is set,
 * requests wait in queuedShows_, and ShowQueued takes them up once the new popup is in place. The
 * built-in popups toggle a scene object together with the shared backdrop.
 */
#include "External/Services/Popups/Runtime/PopupManager.hpp"

#include <functional>

#include "External/Services/Popups/Runtime/PopupManager.PopupWrapper.hpp"
#include "External/Services/Utils/Runtime/Functional/Extensions.Futures.hpp"
#include "External/Services/Utils/Runtime/Functional/Extensions.Reactive.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/DisposableTracker.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/RxRef.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/SceneObjectDisposeTrackerExts.hpp"
#include "engine/async/TaskCompletionSource.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "support/Exceptions.hpp"
#include "support/ToText.hpp"

namespace Quillon::Services::Popups {

namespace {

using Functional::Unit;
using Fablet::core::concurrent::Future;
using Fablet::core::reactive::DisposableTracker;
using Fablet::core::reactive::ITracker;

// The first click on the backdrop closes the popup. The click listener sits on a sub-tracker of the
// backdrop's own scene-object tracker as well as on the popup's, so it is removed before the button
// goes, whichever of the two ends first.
void CloseOnFirstClick(Engine::Button& backdrop, const std::shared_ptr<ITracker>& tracker,
                       const std::function<void(const Unit&)>& close) {
  auto clicks = DisposableTracker::CreateSubTracker(Fablet::core::reactive::SceneObjectDisposeTrackerExts::AsDisposableTracker(
      Engine::Handle<Engine::GameObject>(backdrop.gameObject())));
  tracker->Track(clicks);
  Future<Unit> firstClick =
      Functional::Extensions::ToFuture(Functional::Extensions::ToRxObservable(backdrop.onClick(), clicks));
  detail::TrackWhileSubscribed(*tracker, firstClick.Subscribe([close](const Unit&) { close(Unit::_); }));
}

}  // namespace

// The slot exists from construction on, holding None, because maybeCurrentPopup dereferences it
// without a check.
PopupManager::PopupManager() : _maybeCurrentPopupRx(Fablet::core::reactive::RxRef<>::A(PopupOption::None)) {}

void PopupManager::Awake() {
  InstanceComponent::Awake();
  // Hides scene objects that were left active, so nothing is on screen before a popup is asked
  // for.
  DisableAll();
}

Functional::Option<Future<Unit>> PopupManager::CloseCurrentPopup() {
  // The copy keeps the popup alive through the call: a close that finishes at once delivers the
  // final result, which empties the slot.
  const PopupOption current = maybeCurrentPopup();
  if (current.isNone()) return Functional::Option<Future<Unit>>::None;
  return Functional::Option<Future<Unit>>::Some(current.unsafeGet()->CloseWithoutResult());
}

Engine::Task<void> PopupManager::ShowPopup(PopupType type) {
  std::shared_ptr<PopupWrapper<Unit>> popup;
  switch (type) {
    case PopupType::NoAdAvailable: popup = NoAdAvailablePopup(); break;
    case PopupType::NoInternet: popup = NoInternetPopup(); break;
    default: throw Support::ExhaustiveMatchException(Support::Text(type));
  }
  // The returned task stays pending while the popup waits in the queue or is suspended, since
  // neither produces a final result.
  ShowPopupNewSystem(popup);
  Engine::TaskCompletionSource<> done;
  popup->finalResultFuture().Subscribe([done](const Unit&) { done.TrySetResult(); });
  return done.Task();
}

std::shared_ptr<PopupManager::PopupWrapper<Unit>> PopupManager::NoInternetPopup() { return BuiltInPopup(_noInternetError); }

std::shared_ptr<PopupManager::PopupWrapper<Unit>> PopupManager::NoAdAvailablePopup() {
  return BuiltInPopup(_noAdAvailableError);
}

std::shared_ptr<PopupManager::PopupWrapper<Unit>> PopupManager::BuiltInPopup(const Engine::Handle<Engine::GameObject>& go) {
  // Without the object the popup still works under an empty name: the backdrop toggles and its
  // first click ends the showing.
  if (!go) Log::Error("PopupManager: a built-in popup has no scene object; only the backdrop shows");
  // The functions below capture handles and test them at each call, because the wrapper can
  // outlive both the manager and the scene object.
  const Engine::Handle<PopupManager> self(this);
  auto setShown = [self, go](bool shown) {
    if (go) go->SetActive(shown);
    if (self) self->SetBgActive(shown);
  };
  // The close function does no hiding itself: the wrapper runs the hide-instantly function when a
  // close finishes, and that one deactivates the object and the backdrop. It also runs before each
  // show, so the backdrop goes off and then on within one call. Both returned futures are already
  // complete, as there is no animation.
  return std::make_shared<PopupWrapper<Unit>>(
      go ? go->name() : std::string(), [setShown] { setShown(false); },
      [self, setShown](const std::shared_ptr<ITracker>& tracker, std::function<void(const Unit&)> close) {
        setShown(true);
        if (self && self->_background) CloseOnFirstClick(*self->_background, tracker, close);
        return Fablet::core::concurrent::Future<>::unit;
      },
      [](const Functional::Option<Unit>&) { return Fablet::core::concurrent::Future<>::unit; }, Unit::_);
}

void PopupManager::SetBgActive(bool value) {
  if (_background) _background->gameObject()->SetActive(value);
}

void PopupManager::DisableAll() {
  if (_noInternetError) _noInternetError->SetActive(false);
  if (_noAdAvailableError) _noAdAvailableError->SetActive(false);
  SetBgActive(false);
}

void PopupManager::ShowHandler(const std::shared_ptr<IPopupHandler>& newPopup, const Future<Unit>& finalResult) {
  // The test comes before the look at the current popup, which during a suspension is still the
  // one being hidden.
  if (suspending_) {
    queuedShows_.push_back({newPopup, finalResult});
    return;
  }
  const PopupOption current = maybeCurrentPopup();
  if (current.isSome())
    ShowOver(current.unsafeGet(), newPopup, finalResult);
  else
    ShowAlone(newPopup, finalResult);
}

void PopupManager::ShowOver(const std::shared_ptr<IPopupHandler>& current, const std::shared_ptr<IPopupHandler>& newPopup,
                            const Future<Unit>& finalResult) {
  Log::Debug("PopupManager: Schedule showing popup: " + newPopup->debugName() + ". Now closing: " + current->debugName());
  // Set before the suspension starts: a hide that completes at once runs the callback inside
  // Subscribe, and setting the flag afterwards would leave it on and hold back later requests.
  suspending_ = true;
  const Engine::Handle<PopupManager> self(this);
  // The suspended popup is held weakly here (it is current until this runs), strongly by the restore.
  const std::weak_ptr<IPopupHandler> suspended = current;
  current->DisableTemporarily().Subscribe([self, suspended, newPopup, finalResult](const Unit&) {
    const std::shared_ptr<IPopupHandler> current = suspended.lock();
    if (!self || !current) return;
    newPopup->ShowPopup();
    self->_maybeCurrentPopupRx->set_value(PopupOption::Some(newPopup));
    // Cleared after newPopup has become current, so a request made from inside its show still
    // queues and the next queued popup suspends newPopup, not the one already hidden.
    self->suspending_ = false;
    finalResult.Subscribe([self, current](const Unit&) {
      if (!self) return;
      // The restored popup goes around ShowHandler, because the subscription to its final result
      // from its first show is still in force; a second one would run the follow-up twice.
      self->_maybeCurrentPopupRx->set_value(PopupOption::Some(current));
      current->ShowPopup();
    });
    // Comes after the restore is subscribed. With A suspended under B and C waiting, C now
    // suspends B; C's final result brings back B, and B's brings back A.
    self->ShowQueued();
  });
}

void PopupManager::ShowAlone(const std::shared_ptr<IPopupHandler>& newPopup, const Future<Unit>& finalResult) {
  Log::Debug("PopupManager: Showing popup: " + newPopup->debugName());
  newPopup->ShowPopup();
  _maybeCurrentPopupRx->set_value(PopupOption::Some(newPopup));
  // Subscribed after the slot is filled: if the popup has ended inside its own show, the callback
  // runs at once, and its None has to be the last value written.
  const Engine::Handle<PopupManager> self(this);
  // The popup's name, not the popup: its own final result must not keep it alive.
  finalResult.Subscribe([self, name = newPopup->debugName()](const Unit&) {
    if (!self) return;
    Log::Debug("PopupManager: Now closing: " + name);
    self->_maybeCurrentPopupRx->set_value(PopupOption::None);
  });
}

void PopupManager::ShowQueued() {
  while (!suspending_ && !queuedShows_.empty()) {
    // The entry is copied and removed before ShowHandler runs, since a suspension that completes
    // at once calls ShowQueued again on the same queue. A slower one sets suspending_, which ends
    // this loop until its callback resumes the draining.
    const PendingShow next = queuedShows_.front();
    queuedShows_.pop_front();
    ShowHandler(next.popup, next.finalResult);
  }
}

Engine::Transform* PopupManager::InstantiateParent(bool useCameraScreenSpace) const {
  if (useCameraScreenSpace && maybeCameraScreenSpaceParent) return maybeCameraScreenSpaceParent.get();
  return transform();
}

void PopupManager::DestroyWhenDone(const Engine::Handle<Engine::GameObject>& copy, const Future<Unit>& finalResult) {
  // A suspension gives no final result, so the copy survives it and can be shown again. The check
  // covers a copy that was destroyed earlier, for instance with its parent.
  finalResult.Subscribe([copy](const Unit&) {
    if (copy) Engine::Object::Destroy(copy.get());
  });
}

void PopupManager::VisitFields(Engine::FieldVisitor& v) {
  // The camera-space parent is not visited, as it is set from code at start-up.
  v("_noInternetError", _noInternetError);
  v("_noAdAvailableError", _noAdAvailableError);
  v("_background", _background);
}

}  // namespace Quillon::Services::Popups
