/*
 * Derives a button's state from stored inputs instead of changing it in the pointer handlers. The
 * handlers only record when hovering and holding began, and Step reads those times together with
 * the followed override, which takes precedence. ResetTo and DoTransition keep the published state
 * and the visuals together, the first at once and the second by a blend. Clicks are accepted or
 * refused by the published state, so they depend on the last step or reset.
 */
#include "External/Services/Utils/Runtime/Ui/UIButton.hpp"

#include "External/Services/Utils/Runtime/Functional/Extensions.Options.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/NoOpDisposableTracker.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/ObservableSubscribeOps.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/RxRef.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/RxVal.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/RxValOps.hpp"
#include "External/Services/Utils/Runtime/Functional/EmptyDisposable.hpp"
#include "External/Services/Utils/Runtime/Ui/UIButton.Data.hpp"
#include "engine/context/PerEngine.hpp"
#include "engine/core/Time.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "support/Exceptions.hpp"
#include "support/ToText.hpp"

template class StateToggleBase<Quillon::Services::Utils::Ui::UIButtonState>;
template class StateToggleEnum<Quillon::Services::Utils::Ui::UIButtonState>;

namespace Quillon::Services::Utils::Ui {

namespace {

namespace reactive = Fablet::core::reactive;
using Functional::Option;

// The engine-wide members of UIButton.
struct Shared {
  bool pauseUpdates = false;
  std::shared_ptr<reactive::Subject2<Engine::Handle<UIButton>>> onClickSubjectStatic;
  // These sources never change their value here, so all buttons can share them.
  UIButton::OverrideSource none = reactive::RxVal<>::A(Option<UIButton::StateOverride>::None);
  UIButton::OverrideSource disabled = reactive::RxVal<>::A(Option<>::Some(UIButton::StateOverride::Disabled));
  UIButton::OverrideSource alternative = reactive::RxVal<>::A(Option<>::Some(UIButton::StateOverride::Alternative));
};

Shared& shared() {
  static Engine::PerEngine<Shared> slot;
  return *slot;
}

Option<float> Now() { return Option<>::Some(Engine::Time::time()); }

template <class A>
void Clear(const std::shared_ptr<reactive::IRxRef<Option<A>>>& rx) {
  // Writes only when a time is held, so clearing an idle button sets nothing.
  if (rx->value().isSome()) rx->set_value(Option<A>::None);
}

}  // namespace

// Starting with the empty disposable lets SetStateOverride and OnDestroy dispose without a null
// check.
UIButton::UIButton()
    : _currentStateRx(reactive::RxRef<>::A(State::Normal)),
      _startedHoldingAt(reactive::RxRef<>::A(Option<float>::None)),
      _startedHoveringAt(reactive::RxRef<>::A(Option<float>::None)),
      lastDisposableForSettingState(Functional::EmptyDisposable::instance) {}

bool& UIButton::pauseUpdates() { return shared().pauseUpdates; }

std::shared_ptr<reactive::IRxObservable2<Engine::Handle<UIButton>>> UIButton::onClickStatic() {
  auto& subject = shared().onClickSubjectStatic;
  // Made on demand; OnPointerClick reads the field directly and skips the push while nobody has
  // asked for the stream.
  if (!subject) subject = reactive::MakeDeferringDestruction<reactive::Subject2<Engine::Handle<UIButton>>>();
  return subject;
}

const UIButton::OverrideSource& UIButton::NoStateRxCached() { return shared().none; }
const UIButton::OverrideSource& UIButton::DisabledStateCached() { return shared().disabled; }
const UIButton::OverrideSource& UIButton::AlternativeStateCached() { return shared().alternative; }

std::shared_ptr<reactive::IRxObservable2<Functional::Unit>> UIButton::onClick() {
  if (!_onClickSubject) _onClickSubject = reactive::MakeDeferringDestruction<reactive::Subject2<Functional::Unit>>();
  return _onClickSubject;
}

Option<UIButton::StateOverride> UIButton::currentStateOverride() const {
  return _maybeStateVal ? _maybeStateVal.unsafeGet()->value() : Option<StateOverride>::None;
}

std::shared_ptr<reactive::IRxVal<bool>> UIButton::isHovered() const {
  return reactive::RxValOps::Map(_startedHoveringAt, [](const Option<float>& at) { return at.isSome(); });
}

std::shared_ptr<reactive::IRxVal<bool>> UIButton::isPressed() const {
  return reactive::RxValOps::Map(_startedHoldingAt, [](const Option<float>& at) { return at.isSome(); });
}

void UIButton::Apply(State state) { _states.SetInstant(state); }

void UIButton::Apply(const Data& data, const Tracker& tracker) { data.setup(*this, tracker); }

void UIButton::SetStateOverride(const Option<OverrideSource>& source, bool shouldResetVisualState) {
  // The old subscription ends first, so later changes of the old source no longer step this
  // button.
  lastDisposableForSettingState->Dispose();
  const bool followedASource = _maybeStateVal.isSome();
  if (source) {
    const OverrideSource& rx = source.unsafeGet();
    // The new value is passed in, because currentStateOverride() still answers for the old source
    // until the end of this method.
    if (!followedASource || shouldResetVisualState) ResetToStateOverride(rx->value());
    Engine::Handle<UIButton> self(this);
    // The no-op tracker leaves the lifetime to lastDisposableForSettingState, which the next call
    // or OnDestroy disposes.
    lastDisposableForSettingState = reactive::ObservableSubscribeOps::Subscribe(
        rx, reactive::NoOpDisposableTracker::instance, [self](const Option<StateOverride>&) {
          // The handle tests false once the button is destroyed, so a late change of the source
          // does nothing.
          if (self) self->Step();
        });
  }
  // From here Step reads the new source. Passing None only drops the old one: no visuals are
  // reset, whatever shouldResetVisualState says.
  _maybeStateVal = source;
}

void UIButton::SetStateOverride(const OverrideSource& source, bool shouldResetVisualState) {
  SetStateOverride(Option<>::Some(source), shouldResetVisualState);
}

void UIButton::SetStateOverrideToDisabledState(bool shouldResetVisualState) {
  SetStateOverride(Option<>::Some(DisabledStateCached()), shouldResetVisualState);
}

void UIButton::SetStateOverrideToAlternativeState(bool shouldResetVisualState) {
  SetStateOverride(Option<>::Some(AlternativeStateCached()), shouldResetVisualState);
}

void UIButton::SetStateOverrideToAlternativeState(const std::shared_ptr<reactive::IRxVal<bool>>& rx) {
  OverrideSource source = reactive::RxValOps::Map(
      rx, [](const bool& alternative) { return Functional::Extensions::Opt(alternative, StateOverride::Alternative); });
  SetStateOverride(Option<>::Some(std::move(source)), true);
}

void UIButton::RemoveStateOverride(bool shouldResetVisualState) {
  // A source that holds None still counts as followed, so a later SetStateOverride without
  // shouldResetVisualState does not reset the visuals.
  SetStateOverride(Option<>::Some(NoStateRxCached()), shouldResetVisualState);
}

void UIButton::ResetToStateOverride(Option<StateOverride> override) {
  if (override) {
    switch (override.unsafeGet()) {
      case StateOverride::Disabled: return ResetTo(State::Disabled);
      case StateOverride::Alternative: return ResetTo(State::Alternative);
    }
    // Reached only by a value outside the enumeration, as both members return above.
    throw Support::ExhaustiveMatchException(Support::Text(override.unsafeGet()));
  }
  // Without an override, only states that depend on the pointer are undone, since ResetTo forgets
  // hover and hold. Disabled stays here until the next Step replaces it.
  switch (currentState()) {
    case State::Highlighted:
    case State::Pressed: return ResetTo(State::Normal);
    case State::AlternativeHighlighted: return ResetTo(State::Alternative);
    case State::Normal:
    case State::Disabled:
    case State::Alternative:
    case State::AlternativePressed: return;
  }
  throw Support::ExhaustiveMatchException(Support::Text(currentState()));
}

void UIButton::ResetTo(State state) {
  _currentStateRx->set_value(state);
  Apply(state);
  // A pointer resting on the button counts again only after a new enter event, and a held one
  // after a new down event.
  _startedHoveringAt->set_value(Option<float>::None);
  _startedHoldingAt->set_value(Option<float>::None);
}

void UIButton::DoTransition(State to) {
  // The handle is set in Awake. Before that no frame updates would advance a blend, so the state
  // is shown at once.
  if (cachedGameObject_)
    _states.DoTransitionManualUpdate(to);
  else
    _states.SetInstant(to);
  _currentStateRx->set_value(to);
}

void UIButton::Step() {
  // Also holds back the step that a change of the override asks for. Pointer times are still
  // recorded and clicks still accepted while paused.
  if (pauseUpdates()) return;
  Option<StateOverride> override = currentStateOverride();
  if (override) {
    switch (override.unsafeGet()) {
      case StateOverride::Disabled: DoTransition(State::Disabled); break;
      // Holding is ignored under this override, so a press keeps showing AlternativeHighlighted.
      case StateOverride::Alternative: DoTransition(hovering() ? State::AlternativeHighlighted : State::Alternative); break;
      default: throw Support::ExhaustiveMatchException(Support::Text(override.unsafeGet()));
    }
  } else if (holding() && hovering()) {
    // Needs both inputs: dragging off a held button gives Normal, and coming back gives Pressed
    // again, because the hold lasts until the pointer goes up.
    _currentStateRx->set_value(State::Pressed);
    Apply(State::Pressed);
  } else {
    DoTransition(hovering() ? State::Highlighted : State::Normal);
  }
  // Runs after each choice of state, including steps caused by a change of the override between
  // frames.
  _states.Update();
}

void UIButton::Awake() {
  cachedGameObject_ = gameObject();
  ResetToStateOverride(currentStateOverride());
}

// After OnDisable the state is Disabled. Without an override this call leaves it so, and clicks
// are refused until the first Step moves it to Normal or Highlighted.
void UIButton::OnEnable() { ResetToStateOverride(currentStateOverride()); }

void UIButton::Update() { Step(); }

void UIButton::OnDisable() {
  // Forgets the pointer, so that a button disabled in mid-press does not come back as Pressed.
  Clear(_startedHoldingAt);
  Clear(_startedHoveringAt);
  // Changes only the published value; the visuals keep what they last showed.
  _currentStateRx->set_value(State::Disabled);
}

// Ends the subscription to a source that may outlive the button.
void UIButton::OnDestroy() { lastDisposableForSettingState->Dispose(); }

void UIButton::OnPointerDown(Engine::PointerEventData&) { _startedHoldingAt->set_value(Now()); }

void UIButton::OnPointerUp(Engine::PointerEventData&) { _startedHoldingAt->set_value(Option<float>::None); }

void UIButton::OnPointerEnter(Engine::PointerEventData&) { _startedHoveringAt->set_value(Now()); }

void UIButton::OnPointerExit(Engine::PointerEventData&) { _startedHoveringAt->set_value(Option<float>::None); }

void UIButton::OnPointerClick(Engine::PointerEventData& eventData) {
  if (eventData.button != Engine::InputButton::Left) return;
  // Tests the published state, not the override, so a source that turns Disabled counts once a
  // step or reset has taken it over.
  if (currentState() == State::Disabled) return;
  // The local pointer keeps the subject alive while its subscribers run.
  if (auto all = shared().onClickSubjectStatic) all->Push(Engine::Handle<UIButton>(this));
  if (auto own = _onClickSubject) own->Push(Functional::Unit::_);
  if (_onClick.hasActions()) _onClick.Run();
}

void UIButton::VisitFields(Engine::FieldVisitor& v) {
  // Only designer-set data is visited; the override, hover and hold belong to the running button.
  v("_states", _states);
  v("_onClick", _onClick);
}

}  // namespace Quillon::Services::Utils::Ui
