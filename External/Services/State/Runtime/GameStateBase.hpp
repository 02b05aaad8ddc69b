#pragma once
#include <memory>

#include "External/Services/State/Runtime/GameStateProcessType.hpp"
#include "support/Type.hpp"

class StateContainer;

// A state of the app (boot, intro, floor select, a played floor), run by a StateContainer: started
// when it becomes current, destroyed when the next one replaces it, ticked while current. Every hook
// does nothing here; a state overrides what it needs and calls its base first. Held by shared_ptr.
// Main thread only.
class GameStateBase {
 public:
  GameStateBase() = default;
  GameStateBase(const GameStateBase&) = delete;
  GameStateBase& operator=(const GameStateBase&) = delete;
  virtual ~GameStateBase() = default;

  virtual void Start() {}
  virtual void Destroy() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void OnBack() {}
  // Asked when the app goes to the background or quits.
  virtual void AutoSave() {}

  // The container that runs the state; set before its Start.
  void SetParent(const std::shared_ptr<StateContainer>& container) { m_Parent = container; }
  // The runtime type, named in the state manager's log.
  virtual const Support::Type& GetType() const = 0;

  std::weak_ptr<StateContainer> m_Parent;
  GameStateProcessType m_Process = GameStateProcessType::None;
};
