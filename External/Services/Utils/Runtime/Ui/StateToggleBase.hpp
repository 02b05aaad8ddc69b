#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "External/Services/Utils/Runtime/Functional/Option.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/ITracker.hpp"
#include "External/Services/Utils/Runtime/Ui/StateToggleBaseUntyped.hpp"
#include "engine/context/PerEngine.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "support/Exceptions.hpp"
#include "support/IDisposable.hpp"

// The type-independent work of StateToggleBase, kept out of the template.
namespace StateToggleDetail {

using Elements = std::vector<std::shared_ptr<StateToggleBaseUntyped::IElementBase>>;
using StateList = std::vector<std::pair<std::string, int32_t>>;

// A running blend: when it began (game time), the tracker that owns its routine, and the routine.
struct Transition {
  float startTime = 0;
  std::shared_ptr<Fablet::core::reactive::ITracker> tracker;
  std::shared_ptr<Support::IDisposable> routine;
};

// The engine's scaled game time of the current frame, in seconds.
float Now();
// 1 for a zero duration and once the duration is over, else the elapsed share of the duration.
float Fraction(float startTime, float duration);
// Untracks the routine from its tracker, then disposes it.
void Stop(const Transition& transition);
// The shared do-nothing disposable, standing in for a routine.
std::shared_ptr<Support::IDisposable> NoRoutine();
// A blend stepped by its owner: the do-nothing tracker and disposable stand in for a routine.
Transition ManualTransition(float startTime);
// Update / RegisterTransitionStart / SetValuesCount on every element in list order; a null element
// throws NullReferenceException and an element's error stops the loop.
void UpdateAll(const Elements& elements, float percentage, int32_t toIndex);
void RegisterStartAll(const Elements& elements);
void SetValuesCountAll(const Elements& elements, const StateList& list);
// The first live object that an element reports as its target; null when none does.
Engine::Handle<Engine::Object> FirstTarget(const Elements& elements);
// Starts the every-frame routine of a self-driven blend: `step` now, then once per frame until it
// returns false or `owner` expires (the toggle is gone).
std::shared_ptr<Support::IDisposable> StartEveryFrame(std::weak_ptr<const int> owner, std::function<bool()> step);
// The editor's preview button of one state; true in the pass in which it was pressed.
bool PreviewButton(const std::string& displayName);

}  // namespace StateToggleDetail

// A toggle over the states of type T: the current state, the running blend and the three ways to
// change state (a self-driven blend, a blend stepped by the owner's Update calls, an instant switch).
// Subclasses say which states exist, how each is labelled and under which index the elements keep
// its values. A stored object; main thread only; not re-entrant from its elements.
template <class T>
class StateToggleBase : public StateToggleBaseUntyped {
 public:
  template <class A>
  using Option = Quillon::Services::Functional::Option<A>;
  using Transition = StateToggleDetail::Transition;
  // `current` is the state the toggle rests in or moves to; `transition` is Some while a blend runs.
  struct State {
    Option<Transition> transition;
    T current{};
  };

  // Every state, in display order.
  virtual std::vector<T> values() const = 0;
  // The label of a state.
  virtual std::string DisplayName(const T& e) const = 0;
  // The index under which every element keeps the value of the state.
  virtual int32_t SerializedIndex(const T& e) const = 0;

  // Blends to target over _duration, stepped every frame by a routine that tracker owns (disposing
  // the tracker stops the blend where it is). Nothing happens when target is already the current state.
  // An empty tracker throws NullReferenceException before anything changes.
  void DoTransition(const T& target, const std::shared_ptr<Fablet::core::reactive::ITracker>& tracker) {
    Support::NotNull(tracker);
    if (StopUnlessAlready(target)) return;
    RegisterTransitionStart();
    maybeState = Blending(Transition{StateToggleDetail::Now(), tracker, StateToggleDetail::NoRoutine()}, target);
    auto routine = StateToggleDetail::StartEveryFrame(ownerToken(), [this] { return Update(); });
    tracker->Track(routine);
    maybeState = Blending(Transition{StateToggleDetail::Now(), tracker, routine}, target);
    Update();
  }

  // Blends to target over _duration, stepped by the owner's calls to Update (once per frame).
  // Nothing happens when target is already the current state.
  void DoTransitionManualUpdate(const T& target) {
    if (StopUnlessAlready(target)) return;
    maybeState = Blending(StateToggleDetail::ManualTransition(StateToggleDetail::Now()), target);
    RegisterTransitionStart();
    Update();
  }

  // Shows target at once, stopping any blend; a toggle resting in target is left alone unless force.
  void SetInstant(const T& target, bool force = false) {
    const Option<T> previous = currentState();
    if (maybeState && maybeState.unsafeGet().transition) {
      StateToggleDetail::Stop(maybeState.unsafeGet().transition.unsafeGet());
      Apply(target);
    }
    if (previous && previous.unsafeGet() == target && !force) return;
    Apply(target);
  }

  // One step of the running blend: drives the elements with the elapsed fraction, and ends the blend
  // once its time is over. True while the blend still runs; false (touching nothing) when none runs.
  bool Update() {
    if (!maybeState || !maybeState.unsafeGet().transition) return false;
    const float startTime = maybeState.unsafeGet().transition.unsafeGet().startTime;
    const T current = maybeState.unsafeGet().current;
    UpdateNested(StateToggleDetail::Fraction(startTime, _duration), SerializedIndex(current));
    if (StateToggleDetail::Now() >= startTime + _duration) {
      maybeState = Resting(current);
      return false;
    }
    return true;
  }

  void UpdateNested(float percentage, int32_t serializedIndex) override {
    StateToggleDetail::UpdateAll(_elements, percentage, serializedIndex);
  }
  void RegisterTransitionStart() override { StateToggleDetail::RegisterStartAll(_elements); }

  // None before the first state change, else the state the toggle rests in or moves to.
  Option<T> currentState() const {
    return maybeState ? Option<T>::Some(maybeState.unsafeGet().current)
                      : Option<T>::None;
  }
  // For diagnostics: the first live target among the elements, in list order; null when none has one.
  Engine::Handle<Engine::Object> maybeEngineObjectForThisStateToggle() const {
    return StateToggleDetail::FirstTarget(_elements);
  }

  // Lists every state's (display name, index) in the shared scratch list and hands it to every
  // element; with allowGui it also offers a preview button per state. Nothing when values is empty.
  void BeforeAccesingElementsOdDrawingThatField(bool allowGui) override {
    auto& scratch = _enumValues();
    scratch.clear();
    const std::vector<T> states = values();
    if (states.empty()) return;
    for (const T& e : states) {
      const std::string name = DisplayName(e);
      const int32_t index = SerializedIndex(e);
      scratch.emplace_back(name, index);
      if (allowGui && StateToggleDetail::PreviewButton(name)) StateToggleDetail::UpdateAll(_elements, 1, index);
    }
    StateToggleDetail::SetValuesCountAll(_elements, scratch);
  }

  // The scratch list of the editing hook, one per state type.
  static StateToggleDetail::StateList& _enumValues() {
    static Engine::PerEngine<StateToggleDetail::StateList> list;
    return *list;
  }

 protected:
  StateToggleBase() = default;
  // A copy is a toggle of its own: it does not share the original's routine owner token.
  StateToggleBase(const StateToggleBase& other) : StateToggleBaseUntyped(other), maybeState(other.maybeState) {}
  StateToggleBase& operator=(const StateToggleBase& other) {
    StateToggleBaseUntyped::operator=(other);
    maybeState = other.maybeState;
    return *this;
  }

  // Run time only: None until the first state change.
  Option<State> maybeState;

 private:
  static Option<State> Resting(const T& current) { return Option<State>::Some(State{{}, current}); }
  static Option<State> Blending(Transition transition, const T& current) {
    return Option<State>::Some(
        State{Option<Transition>::Some(std::move(transition)), current});
  }

  // True when target is already the current state; otherwise stops a running blend's routine.
  bool StopUnlessAlready(const T& target) {
    if (!maybeState) return false;
    if (maybeState.unsafeGet().current == target) return true;
    if (maybeState.unsafeGet().transition) StateToggleDetail::Stop(maybeState.unsafeGet().transition.unsafeGet());
    return false;
  }

  void Apply(const T& target) {
    maybeState = Resting(target);
    StateToggleDetail::UpdateAll(_elements, 1, SerializedIndex(target));
  }

  // Lets a routine that outlives the toggle see that it is gone; made on the first self-driven blend.
  std::weak_ptr<const int> ownerToken() {
    if (!owner_) owner_ = std::make_shared<const int>(0);
    return owner_;
  }

  std::shared_ptr<const int> owner_;
};
