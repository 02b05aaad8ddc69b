#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "External/Services/Popups/Runtime/PopupManager.hpp"
#include "External/Services/Utils/Runtime/Functional/FpLibFuture/Future.hpp"
#include "External/Services/Utils/Runtime/Functional/FpLibFuture/Promise.hpp"
#include "External/Services/Utils/Runtime/Functional/Option.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/DisposableTracker.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/ISubscription.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/ITracker.hpp"
#include "External/Services/Utils/Runtime/Functional/Unit.hpp"
#include "External/Services/Utils/Runtime/Log.hpp"
#include "support/Format.hpp"
#include "support/TypeName.hpp"

namespace Quillon::Services::Popups {

namespace detail {
// The tracker that lives while a popup is visible: tracked by the hidden ASync host's scene-object
// tracker, so it is disposed if that object goes away, and leaving it once disposed.
std::shared_ptr<Fablet::core::reactive::DisposableTracker> NewTrackerWhileVisible();
// Keeps the subscription in the tracker unless it has ended already (its callback ran inside the call).
void TrackWhileSubscribed(Fablet::core::reactive::ITracker& tracker,
                          const std::shared_ptr<Fablet::core::reactive::ISubscription>& subscription);
}  // namespace detail

// A popup described by its name and four behaviours, with a final result of A that arrives at most
// once, on the first close that carries one. Hidden -> Showing (show future pending) -> Shown ->
// Closing (close future pending) -> Hidden: a close asked for during the show runs as soon as the show
// future completes, so the hide never overlaps the show, and the first close request's result wins.
// Its text form is its type's full name. Held by shared_ptr. Main thread only.
template <class A>
class PopupManager::PopupWrapper final : public PopupManager::IPopupHandler,
                                         public std::enable_shared_from_this<PopupWrapper<A>> {
  template <class T>
  using Option = Functional::Option<T>;
  template <class T>
  using Promise = Fablet::core::concurrent::Promise<T>;
  using ITracker = Fablet::core::reactive::ITracker;
  using DisposableTracker = Fablet::core::reactive::DisposableTracker;

 public:
  static constexpr std::string_view typeNamespace = "Quillon.Services.Popups", typeName = "PopupManager+PopupWrapper";
  using typeArguments = std::tuple<A>;

  // (tracker owning everything the popup subscribes to while visible, close action) -> completes when
  // the show animation is over.
  using ShowFunction = std::function<Future<Unit>(const std::shared_ptr<ITracker>&, std::function<void(const A&)>)>;
  // (Some(result), or None when suspended) -> completes when the hide animation is over.
  using CloseFunction = std::function<Future<Unit>(const Option<A>&)>;

  // One showing: the close-finished future and the promise a close request completes.
  class VisibleInstance {
   public:
    VisibleInstance() = default;
    VisibleInstance(Future<Option<A>> futureWhenClosedFinished, std::shared_ptr<Promise<Option<A>>> closeInvokedWithResultP)
        : futureWhenClosedFinished_(std::move(futureWhenClosedFinished)),
          closeInvokedWithResultP_(std::move(closeInvokedWithResultP)) {}
    // Completes with the close's result (None for a suspension) once the close has finished.
    const Future<Option<A>>& futureWhenClosedFinished() const { return futureWhenClosedFinished_; }
    // Completed by the first close request; later ones change nothing.
    const std::shared_ptr<Promise<Option<A>>>& closeInvokedWithResultP() const { return closeInvokedWithResultP_; }

   private:
    Future<Option<A>> futureWhenClosedFinished_;
    std::shared_ptr<Promise<Option<A>>> closeInvokedWithResultP_;
  };

  PopupWrapper(std::string debugName, std::function<void()> hideInstantly, ShowFunction show,
               CloseFunction closeWithResult, A defaultResult)
      : debugName_(std::move(debugName)),
        hideInstantly_(std::move(hideInstantly)),
        show_(std::move(show)),
        closeWithResult_(std::move(closeWithResult)),
        defaultResult_(std::move(defaultResult)),
        finalResultFuture_(Fablet::core::concurrent::Future<>::Async(finalResultPromise_)) {}

  const std::string& debugName() const override { return debugName_; }
  const std::function<void()>& hideInstantly() const { return hideInstantly_; }
  const ShowFunction& show() const { return show_; }
  const CloseFunction& closeWithResult() const { return closeWithResult_; }
  const A& defaultResult() const { return defaultResult_; }
  const std::shared_ptr<Promise<A>>& finalResultPromise() const { return finalResultPromise_; }
  const Future<A>& finalResultFuture() const { return finalResultFuture_; }
  // None while the popup is not on screen through the manager.
  const Option<VisibleInstance>& maybeVisibleInstance() const { return maybeVisibleInstance_; }

  // Shows the popup and records its visible instance. Already visible: logs "Tried to open same popup
  // twice! " + this text form and does nothing.
  void ShowPopupUsingPopupManager() {
    if (maybeVisibleInstance_.isSome()) {
      Log::Error(Support::Format("Tried to open same popup twice! {0}", ToString()));
      return;
    }
    std::shared_ptr<ITracker> tracker;
    VisibleInstance instance = ShowPopupWithoutPopupManager(tracker);
    // A popup whose close finished inside its own show is not left recorded as visible.
    if (!instance.futureWhenClosedFinished().isCompleted()) maybeVisibleInstance_ = Option<VisibleInstance>::Some(instance);
  }
  void ShowPopup() override { ShowPopupUsingPopupManager(); }
  // The same showing without the double-show guard and without recording the instance, which the
  // caller keeps; trackerWhileVisible gets the tracker that lives while the popup is visible.
  VisibleInstance ShowPopupWithoutPopupManager(std::shared_ptr<ITracker>& trackerWhileVisible) {
    std::shared_ptr<Promise<Option<A>>> closeInvokedP, closeFinishedP;
    Future<Option<A>> closeInvoked = Fablet::core::concurrent::Future<>::Async(closeInvokedP);
    Future<Option<A>> closeFinished = Fablet::core::concurrent::Future<>::Async(closeFinishedP);
    std::shared_ptr<DisposableTracker> tracker = detail::NewTrackerWhileVisible();
    trackerWhileVisible = tracker;
    RunHideInstantly();
    Future<Unit> shown =
        show_ ? show_(tracker, [closeInvokedP](const A& r) { closeInvokedP->TryComplete(Option<A>::Some(r)); })
              : Fablet::core::concurrent::Future<>::unit;
    auto self = this->shared_from_this();
    detail::TrackWhileSubscribed(*tracker, shown.Subscribe([self, tracker, closeInvoked, closeFinishedP](const Unit&) {
      detail::TrackWhileSubscribed(*tracker, closeInvoked.Subscribe([self, tracker, closeFinishedP](const Option<A>& m) {
        self->CloseThenFinish(tracker, closeFinishedP, m);
      }));
    }));
    return VisibleInstance(closeFinished, closeInvokedP);
  }

  // Asks the visible popup to close with the result (the first request's result wins); completes
  // when the close has finished. Not visible: logs "Tried to close popup that is not visible! " + this
  // text form and gives a completed future.
  Future<Unit> Close(const Option<A>& result) {
    if (maybeVisibleInstance_.isNone()) {
      Log::Error(Support::Format("Tried to close popup that is not visible! {0}", ToString()));
      return Fablet::core::concurrent::Future<>::unit;
    }
    const VisibleInstance instance = maybeVisibleInstance_.unsafeGet();  // the close may clear the field
    instance.closeInvokedWithResultP()->TryComplete(result);
    return instance.futureWhenClosedFinished().DiscardValue();
  }
  // Close(Some(defaultResult)): the popup ends and its final result is the default.
  Future<Unit> CloseWithoutResult() override { return Close(Option<A>::Some(defaultResult_)); }
  // Close(None): the popup leaves the screen without a final result and can be shown again.
  Future<Unit> DisableTemporarily() override { return Close(Option<A>::None); }

  std::string ToString() const override { return Support::TypeName<PopupWrapper>::fullName(); }

 private:
  void RunHideInstantly() const {
    if (hideInstantly_) hideInstantly_();
  }
  void CloseThenFinish(const std::shared_ptr<DisposableTracker>& tracker,
                       const std::shared_ptr<Promise<Option<A>>>& closeFinishedP, const Option<A>& m) {
    Future<Unit> closed = closeWithResult_ ? closeWithResult_(m) : Fablet::core::concurrent::Future<>::unit;
    auto self = this->shared_from_this();
    detail::TrackWhileSubscribed(*tracker, closed.Subscribe([self, tracker, closeFinishedP, m](const Unit&) {
      self->FinishClose(*tracker, *closeFinishedP, m);
    }));
  }
  void FinishClose(DisposableTracker& tracker, Promise<Option<A>>& closeFinishedP, const Option<A>& m) {
    tracker.Dispose();
    RunHideInstantly();
    closeFinishedP.TryComplete(m);
    maybeVisibleInstance_ = Option<VisibleInstance>::None;
    if (m.isSome()) finalResultPromise_->TryComplete(m.unsafeGet());
  }

  std::string debugName_;
  std::function<void()> hideInstantly_;
  ShowFunction show_;
  CloseFunction closeWithResult_;
  A defaultResult_;
  std::shared_ptr<Promise<A>> finalResultPromise_;
  Future<A> finalResultFuture_;
  Option<VisibleInstance> maybeVisibleInstance_;
};

}  // namespace Quillon::Services::Popups
