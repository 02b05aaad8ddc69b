/*
 * Connects the engine's callbacks to the state container: frames become ticks, and losing focus,
 * pausing or quitting becomes a save request to the current state.
 */
#include "External/Services/State/Runtime/StateManager.hpp"

#include <utility>

#include "External/Services/Utils/Runtime/Log.hpp"
#include "support/Format.hpp"

StateManager::StateManager() : m_Container(std::make_shared<StateContainer>()) {}

void StateManager::SetState(std::shared_ptr<GameStateBase> state, const std::string& debugName) {
  // Logged before the state is moved away. A null state is logged with an empty type name, and the
  // container then throws.
  Log::Info(Support::Format("{0} state changed to {1}, debugName={2}.", "StateManager",
                            state ? state->GetType().fullName : std::string(), debugName));
  m_Container->SetState(std::move(state));
}

void StateManager::Update() { m_Container->Update(); }

void StateManager::OnApplicationFocus(bool focused) {
  if (!focused) AutoSave();
}

void StateManager::OnApplicationPause(bool paused) {
  if (paused) AutoSave();
}

void StateManager::OnApplicationQuit() { AutoSave(); }

// Several of these events can follow one another, so a state may be asked to save repeatedly
// without having been ticked in between.
void StateManager::AutoSave() {
  const StateContainer::StateOption current = m_Container->GetState();
  if (current.isSome()) current.unsafeGet()->AutoSave();
}
