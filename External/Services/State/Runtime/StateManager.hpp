#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "External/Services/State/Runtime/StateContainer.hpp"
#include "External/Services/Utils/Runtime/InstanceComponent.hpp"

// The app's state machine, on the root of the template "State": one current state, switched on
// request, ticked every frame and asked to save when the app loses focus, pauses or quits. Reached
// through Instance(). Main thread only.
class StateManager : public InstanceComponent<StateManager> {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "StateManager";

  StateManager();

  // Logs "StateManager state changed to <type>, debugName=<debugName>." and switches to the state
  // (StateContainer::SetState: a switch asked for during one waits for it).
  void SetState(std::shared_ptr<GameStateBase> state, const std::string& debugName);
  // None before the first switch; during a switch, the state being replaced.
  StateContainer::StateOption GetState() const { return m_Container->GetState(); }
  // The current state, for readers that await or follow its changes.
  Engine::AsyncReactiveProperty<StateContainer::StateOption>& currentStateRx() { return m_Container->currentState; }

  void Update() override;
  void OnApplicationFocus(bool focused) override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  const std::shared_ptr<StateContainer> m_Container;

 private:
  void AutoSave();
};
