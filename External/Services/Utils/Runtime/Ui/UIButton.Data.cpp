/*
 * Builds the setups that wire a button, and keeps the set of running operation names that a group
 * of buttons shares. Starting an operation adds its name, which turns the group's derived override
 * to Disabled. Completion or disposal of the tracker runs one common removal step, which takes the
 * name out again.
 */
#include "External/Services/Utils/Runtime/Ui/UIButton.Data.hpp"

#include "External/Services/Utils/Runtime/Functional/Extensions.Options.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/ObservableSubscribeOps.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/RxValOps.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/Subscription.hpp"

namespace Quillon::Services::Utils::Ui {

namespace reactive = Fablet::core::reactive;
using Functional::Option;

namespace UIButtonDetail {

namespace {

// Copies the set instead of changing it, so a reader that holds the old one sees no change. A null
// set counts as empty.
OperationNames With(const OperationNames& names, const std::string& name) {
  auto changed = names ? std::make_shared<Support::HashSet<std::string>>(*names)
                       : std::make_shared<Support::HashSet<std::string>>();
  changed->Add(name);
  return changed;
}

OperationNames Without(const OperationNames& names, const std::string& name) {
  auto changed = std::make_shared<Support::HashSet<std::string>>();
  if (names)
    for (const std::string& kept : *names)
      if (kept != name) changed->Add(kept);
  return changed;
}

}  // namespace

void SubscribeClicks(UIButton& button, const UIButton::Tracker& tracker, std::function<void()> onClick) {
  reactive::ObservableSubscribeOps::Subscribe(button.onClick(), tracker,
                                              [onClick = std::move(onClick)](const Functional::Unit&) { onClick(); });
}

bool AnyOngoing(const OngoingOperations& ongoing) {
  OperationNames names = ongoing->value();
  return names && names->Count() > 0;
}

void FollowOngoing(UIButton& button, const OngoingOperations& ongoing) {
  // The override is derived from the shared set, so one change of the set reaches every button
  // that follows it.
  UIButton::OverrideSource disabledWhileOngoing = reactive::RxValOps::Map(ongoing, [](const OperationNames& names) {
    return Functional::Extensions::Opt(names && names->Count() > 0, UIButton::StateOverride::Disabled);
  });
  button.SetStateOverride(Option<>::Some(std::move(disabledWhileOngoing)), true);
}

OperationRemoval::OperationRemoval(OngoingOperations ongoing, std::string debugId, UIButton::Tracker tracker)
    : tracker_(std::move(tracker)), completion_(std::make_shared<std::weak_ptr<reactive::ISubscription>>()) {
  ongoing->set_value(With(ongoing->value(), debugId));
  // The cells are weak: the tracker owns both subscriptions.
  auto cancel = std::make_shared<std::weak_ptr<reactive::ISubscription>>();
  // The step is copied into both subscriptions, so the flag is shared by pointer: whichever copy
  // runs first stops the other.
  auto done = std::make_shared<bool>(false);
  // The tracker is weak as well: it owns the cancel subscription, which holds this step.
  std::weak_ptr<reactive::ITracker> weakTracker = tracker_;
  // The step exists before either subscription does, so it captures the cells and reads them only
  // when it runs.
  step_ = [ongoing = std::move(ongoing), debugId = std::move(debugId), weakTracker, cancel, completion = completion_,
           done] {
    if (*done) return;
    *done = true;
    // Comes before the tracker check, so the name leaves the set even when the tracker is already
    // gone.
    ongoing->set_value(Without(ongoing->value(), debugId));
    auto tracker = weakTracker.lock();
    if (!tracker) return;
    if (auto held = cancel->lock()) tracker->Untrack(held);
    // Still empty when the future completes at once, because the step then runs before TrackWith
    // fills the cell.
    if (auto held = completion->lock()) tracker->Untrack(held);
  };
  cancel_ = std::make_shared<reactive::Subscription>(step_);
  *cancel = cancel_;
}

void OperationRemoval::TrackWith(const std::shared_ptr<reactive::ISubscription>& completion) {
  *completion_ = completion;
  tracker_->Track(completion);
  tracker_->Track(cancel_);
}

}  // namespace UIButtonDetail

UIButton::Data::Setup UIButton::Data::ClickSetup(std::function<void()> onClick) {
  return [onClick = std::move(onClick)](UIButton& button, const Tracker& tracker) {
    // Passes a copy of onClick, so one Data can wire several buttons.
    UIButtonDetail::SubscribeClicks(button, tracker, onClick);
  };
}

UIButton::Data::Setup UIButton::Data::OverrideAndClickSetup(std::function<void()> onClick, OverrideSource stateVal) {
  return [onClick = std::move(onClick), stateVal = std::move(stateVal)](UIButton& button, const Tracker& tracker) {
    button.SetStateOverride(Option<>::Some(stateVal), true);
    UIButtonDetail::SubscribeClicks(button, tracker, onClick);
  };
}

// The lambda puts off the use of the engine-wide source until the data is applied, as this
// constant is built during static initialization.
const UIButton::Data UIButton::Data::Disabled =
    UIButton::Data([](UIButton& button, const Tracker&) { button.SetStateOverrideToDisabledState(true); });

}  // namespace Quillon::Services::Utils::Ui
