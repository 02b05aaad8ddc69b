#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>

#include "External/Services/Utils/Runtime/ActionArray.hpp"
#include "External/Services/Utils/Runtime/Functional/Option.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/IRxObservable2.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/IRxRef.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/IRxVal.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/ITracker.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/Subject2.hpp"
#include "External/Services/Utils/Runtime/Functional/Unit.hpp"
#include "External/Services/Utils/Runtime/Ui/StateToggleEnum.hpp"
#include "engine/core/Behaviour.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Handle.hpp"
#include "engine/ui/EventHandlers.hpp"
#include "support/EnumTraits.hpp"
#include "support/IDisposable.hpp"

namespace Quillon::Services::Utils::Ui {

// UIButton::State and UIButton::StateOverride (additions: declared outside the class so that their
// descriptions exist before the button's toggle over them is declared).
enum class UIButtonState : int32_t {
  Normal = 0,
  Highlighted = 1,
  Pressed = 2,
  Disabled = 3,
  Alternative = 4,
  AlternativeHighlighted = 5,
  AlternativePressed = 6,
};
enum class UIButtonStateOverride : int32_t { Alternative = 0, Disabled = 1 };

}  // namespace Quillon::Services::Utils::Ui

template <>
struct Support::EnumTraits<Quillon::Services::Utils::Ui::UIButtonState> {
  using State = Quillon::Services::Utils::Ui::UIButtonState;
  static constexpr std::string_view fullName = "Quillon.Services.Utils.Ui.UIButton+State";
  static constexpr std::array<std::pair<State, std::string_view>, 7> members{{
      {State::Normal, "Normal"},
      {State::Highlighted, "Highlighted"},
      {State::Pressed, "Pressed"},
      {State::Disabled, "Disabled"},
      {State::Alternative, "Alternative"},
      {State::AlternativeHighlighted, "AlternativeHighlighted"},
      {State::AlternativePressed, "AlternativePressed"},
  }};
};

template <>
struct Support::EnumTraits<Quillon::Services::Utils::Ui::UIButtonStateOverride> {
  using StateOverride = Quillon::Services::Utils::Ui::UIButtonStateOverride;
  static constexpr std::string_view fullName = "Quillon.Services.Utils.Ui.UIButton+StateOverride";
  static constexpr std::array<std::pair<StateOverride, std::string_view>, 2> members{{
      {StateOverride::Alternative, "Alternative"},
      {StateOverride::Disabled, "Disabled"},
  }};
};

extern template class StateToggleBase<Quillon::Services::Utils::Ui::UIButtonState>;
extern template class StateToggleEnum<Quillon::Services::Utils::Ui::UIButtonState>;

namespace Quillon::Services::Utils::Ui {

// The standard clickable control. Every frame it derives its visual state from an optional override,
// hover and hold, and shows it through its state toggle (Pressed at once, the others blended). Accepted
// clicks (primary pointer button, not Disabled) go to the all-buttons stream, then the button's own
// stream, then the designer-set actions. Main thread only.
class UIButton : public Engine::Behaviour,
                 public Engine::IPointerDownHandler,
                 public Engine::IPointerUpHandler,
                 public Engine::IPointerEnterHandler,
                 public Engine::IPointerExitHandler,
                 public Engine::IPointerClickHandler {
 public:
  static constexpr std::string_view typeNamespace = "Quillon.Services.Utils.Ui", typeName = "UIButton";

  using State = UIButtonState;
  using StateOverride = UIButtonStateOverride;
  // None: no override is in force now.
  using OverrideSource = std::shared_ptr<Fablet::core::reactive::IRxVal<Functional::Option<StateOverride>>>;
  using Tracker = std::shared_ptr<Fablet::core::reactive::ITracker>;
  struct Data;

  UIButton();

  // While true every button skips its per-frame step.
  static bool& pauseUpdates();
  // Every accepted click of every button (the subject is made on the first read).
  static std::shared_ptr<Fablet::core::reactive::IRxObservable2<Engine::Handle<UIButton>>> onClickStatic();
  // The constant override sources: None, Some(Disabled), Some(Alternative).
  static const OverrideSource& NoStateRxCached();
  static const OverrideSource& DisabledStateCached();
  static const OverrideSource& AlternativeStateCached();

  // This button's accepted clicks (the subject is made on the first read).
  std::shared_ptr<Fablet::core::reactive::IRxObservable2<Functional::Unit>> onClick();
  State currentState() const { return _currentStateRx->value(); }
  // The value of the followed override source; None when none is followed.
  Functional::Option<StateOverride> currentStateOverride() const;
  // New derived values: a pointer hovers over / holds down the button.
  std::shared_ptr<Fablet::core::reactive::IRxVal<bool>> isHovered() const;
  std::shared_ptr<Fablet::core::reactive::IRxVal<bool>> isPressed() const;
  // Game time at which a pointer went down on the button; None while it is not pressed.
  std::shared_ptr<Fablet::core::reactive::IRxVal<Functional::Option<float>>> startedHoldingAt() const {
    return _startedHoldingAt;
  }

  // Shows the state at once; the current state is not changed.
  void Apply(State state);
  // Runs data's setup with this button for the tracker's lifetime.
  void Apply(const Data& data, const Tracker& tracker);
  // Follows source from now on (None: no source). The first source, or any with
  // shouldResetVisualState, resets the visuals to its current value; its subscription then runs the
  // per-frame step at once, while the previous source is still in force.
  void SetStateOverride(const Functional::Option<OverrideSource>& source, bool shouldResetVisualState);
  void SetStateOverride(const OverrideSource& source, bool shouldResetVisualState);
  void SetStateOverrideToDisabledState(bool shouldResetVisualState);
  void SetStateOverrideToAlternativeState(bool shouldResetVisualState);
  // Alternative while rx is true, no override while it is false; resets the visuals.
  void SetStateOverrideToAlternativeState(const std::shared_ptr<Fablet::core::reactive::IRxVal<bool>>& rx);
  // Follows the constant None source (not "no source").
  void RemoveStateOverride(bool shouldResetVisualState);
  // Resets at once to the state of an override value; without one, Highlighted and Pressed go to
  // Normal and AlternativeHighlighted to Alternative, the others stay.
  void ResetToStateOverride(Functional::Option<StateOverride> override);
  // Sets and shows state at once and forgets hover and hold.
  void ResetTo(State state);
  // Blends the visuals toward to (at once when the component was never created) and sets the state.
  void DoTransition(State to);

  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnPointerDown(Engine::PointerEventData& eventData) override;
  void OnPointerUp(Engine::PointerEventData& eventData) override;
  void OnPointerEnter(Engine::PointerEventData& eventData) override;
  void OnPointerExit(Engine::PointerEventData& eventData) override;
  void OnPointerClick(Engine::PointerEventData& eventData) override;
  void VisitFields(Engine::FieldVisitor& v) override;

  // Stored: the elements of each visual state.
  StateToggleEnum<State> _states;
  // Stored: designer-set actions run on each accepted click.
  ActionArray _onClick;

 private:
  // The per-frame step: chooses the visual state from override, hover and hold, then advances the blend.
  void Step();
  bool hovering() const { return _startedHoveringAt->value().isSome(); }
  bool holding() const { return _startedHoldingAt->value().isSome(); }

  Functional::Option<OverrideSource> _maybeStateVal;
  std::shared_ptr<Fablet::core::reactive::Subject2<Functional::Unit>> _onClickSubject;
  std::shared_ptr<Fablet::core::reactive::IRxRef<State>> _currentStateRx;
  std::shared_ptr<Fablet::core::reactive::IRxRef<Functional::Option<float>>> _startedHoldingAt;
  std::shared_ptr<Fablet::core::reactive::IRxRef<Functional::Option<float>>> _startedHoveringAt;
  std::shared_ptr<Support::IDisposable> lastDisposableForSettingState;
  Engine::Handle<Engine::GameObject> cachedGameObject_;
};

}  // namespace Quillon::Services::Utils::Ui
