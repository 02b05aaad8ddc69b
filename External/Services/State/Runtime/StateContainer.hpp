#pragma once
#include <deque>
#include <memory>

#include "External/Services/State/Runtime/GameStateBase.hpp"
#include "External/Services/Utils/Runtime/Functional/Option.hpp"
#include "engine/async/AsyncReactiveProperty.hpp"

// Holds the current state and switches it: the old state's Destroy, then the new one's parent and
// Start, and only then the property shows the new state. A switch asked for while one runs (from a
// Start or a Destroy) waits until that one has ended, so no state is destroyed twice; waiting
// switches run in order. An exception of a state's hook leaves the property as it was, drops the
// waiting switches and reaches the caller. Held by shared_ptr. Main thread only.
class StateContainer : public std::enable_shared_from_this<StateContainer> {
 public:
  using StateOption = Quillon::Services::Functional::Option<std::shared_ptr<GameStateBase>>;

  // The state must not be null.
  void SetState(std::shared_ptr<GameStateBase> state);
  // None before the first switch.
  StateOption GetState() const { return currentState.value(); }
  // The current state's hook, when there is one.
  void Update();
  void FixedUpdate();

  Engine::AsyncReactiveProperty<StateOption> currentState{StateOption::None};

 private:
  void Switch(const std::shared_ptr<GameStateBase>& state);

  bool switching_ = false;
  std::deque<std::shared_ptr<GameStateBase>> waiting_;
};
