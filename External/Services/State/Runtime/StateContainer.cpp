/*
 * Runs state switches one at a time from a queue: the outermost SetState drains it, and calls made
 * from within a hook just append. The tick methods forward to whichever state the property holds.
 */
#include "External/Services/State/Runtime/StateContainer.hpp"

#include <utility>

#include "support/Exceptions.hpp"

void StateContainer::SetState(std::shared_ptr<GameStateBase> state) {
  if (!state) throw Support::ArgumentNullException("state");
  waiting_.push_back(std::move(state));
  if (switching_) return;
  // Keeps the container alive even if a hook drops the last outside reference to it.
  auto self = shared_from_this();
  switching_ = true;
  try {
    while (!waiting_.empty()) {
      std::shared_ptr<GameStateBase> next = std::move(waiting_.front());
      waiting_.pop_front();
      Switch(next);
    }
  } catch (...) {
    waiting_.clear();
    switching_ = false;
    throw;
  }
  switching_ = false;
}

void StateContainer::Switch(const std::shared_ptr<GameStateBase>& state) {
  // During Start the property still holds the old state. If A's Start asks for B, B waits in the
  // queue, A is published, and then A is destroyed and B started.
  const StateOption old = currentState.value();
  if (old.isSome()) old.unsafeGet()->Destroy();
  state->SetParent(shared_from_this());
  state->Start();
  currentState.set_value(StateOption::Some(state));
}

void StateContainer::Update() {
  // The local copy keeps the state alive when its own hook replaces it.
  const StateOption current = currentState.value();
  if (current.isSome()) current.unsafeGet()->Update();
}

void StateContainer::FixedUpdate() {
  const StateOption current = currentState.value();
  if (current.isSome()) current.unsafeGet()->FixedUpdate();
}
