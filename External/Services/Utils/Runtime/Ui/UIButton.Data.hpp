#pragma once
#include <concepts>
#include <functional>
#include <memory>
#include <source_location>
#include <string>
#include <type_traits>
#include <utility>

#include "External/Services/Utils/Runtime/Functional/CallerData.hpp"
#include "External/Services/Utils/Runtime/Functional/FpLibFuture/Future.hpp"
#include "External/Services/Utils/Runtime/Functional/Option.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/IRxRef.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/ISubscription.hpp"
#include "External/Services/Utils/Runtime/Ui/UIButton.hpp"
#include "support/HashSet.hpp"
#include "support/HashSetTypeName.hpp"

namespace Quillon::Services::Utils::Ui {

namespace UIButtonDetail {

// The names of the operations that run in one group of buttons; replaced whole on every change.
using OperationNames = std::shared_ptr<const Support::HashSet<std::string>>;
using OngoingOperations = std::shared_ptr<Fablet::core::reactive::IRxRef<OperationNames>>;

// Wires clicks of the button to onClick for the tracker's lifetime.
void SubscribeClicks(UIButton& button, const UIButton::Tracker& tracker, std::function<void()> onClick);
// At least one operation of the group runs (an empty set reference counts as none).
bool AnyOngoing(const OngoingOperations& ongoing);
// Makes the buttons of the group show Disabled while any of its operations runs.
void FollowOngoing(UIButton& button, const OngoingOperations& ongoing);

// One started operation's bookkeeping: adds the name now; the removal step takes it out again and
// untracks both subscriptions from the tracker. It runs at most once, so a late run (disposing the
// tracker of an operation that completed at once) cannot take out the name of a later operation.
class OperationRemoval {
 public:
  OperationRemoval(OngoingOperations ongoing, std::string debugId, UIButton::Tracker tracker);
  // Registers the completion subscription (made by the caller with the removal step), then tracks it
  // and the cancel subscription.
  void TrackWith(const std::shared_ptr<Fablet::core::reactive::ISubscription>& completion);
  const std::function<void()>& step() const { return step_; }

 private:
  UIButton::Tracker tracker_;
  std::shared_ptr<std::weak_ptr<Fablet::core::reactive::ISubscription>> completion_;
  std::shared_ptr<Fablet::core::reactive::ISubscription> cancel_;
  std::function<void()> step_;
};

}  // namespace UIButtonDetail

// How to wire a button for the lifetime of a tracker; applied with UIButton::Apply. A value type.
struct UIButton::Data {
  using Setup = std::function<void(UIButton&, const Tracker&)>;
  using OngoingOperations = UIButtonDetail::OngoingOperations;

  // Every click runs onClick.
  template <class F>
    requires std::invocable<F&>
  explicit Data(F onClick) : setup(ClickSetup(std::function<void()>(std::move(onClick)))) {}
  // Follows stateVal (resetting the visuals), then every click runs onClick.
  template <class F>
    requires std::invocable<F&>
  Data(F onClick, OverrideSource stateVal)
      : setup(OverrideAndClickSetup(std::function<void()>(std::move(onClick)), std::move(stateVal))) {}
  // The given setup itself.
  template <class F>
    requires std::invocable<F&, UIButton&, const Tracker&> && (!std::invocable<F&>)
  explicit Data(F setupFn) : setup(std::move(setupFn)) {}

  // Shows the constant Disabled override at once and wires no click.
  static const Data Disabled;

  // A click starts setup(tracker) through DoAsyncAction; every button bound with the same
  // anyAsyncOpIsOngoing shows Disabled, and ignores clicks, while any operation of the group runs.
  template <class A>
  static Data AsyncOperation(std::function<Fablet::core::concurrent::Future<A>(const Tracker&)> setup,
                             std::string debugId, OngoingOperations anyAsyncOpIsOngoing) {
    return Data([setup = std::move(setup), debugId = std::move(debugId),
                 ongoing = std::move(anyAsyncOpIsOngoing)](UIButton& button, const Tracker& tracker) {
      std::weak_ptr<Fablet::core::reactive::ITracker> weakTracker = tracker;
      UIButtonDetail::SubscribeClicks(button, tracker, [setup, debugId, ongoing, weakTracker] {
        UIButton::Tracker owner = weakTracker.lock();
        if (!owner) return;
        DoAsyncAction<A>([&setup, &owner] { return std::make_pair(setup(owner), owner); }, debugId, ongoing);
      });
      UIButtonDetail::FollowOngoing(button, ongoing);
    });
  }

  // Starts one operation unless any of the group runs (then None and nothing starts): createFuture()
  // gives (future, tracker); debugId stays in the set until the future completes or the tracker is
  // disposed, whichever comes first.
  template <class A, class F>
    requires std::same_as<std::invoke_result_t<F&>, std::pair<Fablet::core::concurrent::Future<A>, Tracker>>
  static Functional::Option<Fablet::core::concurrent::Future<A>> DoAsyncAction(
      F createFuture, const std::string& debugId, const OngoingOperations& anyAsyncOpIsOngoing,
      Fablet::core::data::CallerData caller = std::source_location::current()) {
    if (UIButtonDetail::AnyOngoing(anyAsyncOpIsOngoing)) return Functional::Option<Fablet::core::concurrent::Future<A>>::None;
    auto [future, tracker] = createFuture();
    UIButtonDetail::OperationRemoval removal(anyAsyncOpIsOngoing, debugId, tracker);
    auto completion = future.Subscribe([step = removal.step()](const A&) { step(); }, caller);
    removal.TrackWith(completion);
    return Functional::Option<>::Some(future);
  }

  // Wires the button for the lifetime of the tracker.
  Setup setup;

 private:
  static Setup ClickSetup(std::function<void()> onClick);
  static Setup OverrideAndClickSetup(std::function<void()> onClick, OverrideSource stateVal);
};

}  // namespace Quillon::Services::Utils::Ui
