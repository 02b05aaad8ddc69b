#pragma once
#include <memory>

#include "External/Services/Backbutton/Runtime/BackEntity.hpp"
#include "External/Services/State/Runtime/GameStateBase.hpp"

// A state that answers the back key: while it is current its OnBack is a handler on BackManager's
// stack (none without a BackManager). Held by shared_ptr. Main thread only.
class GameStateBaseWithBack : public GameStateBase, public std::enable_shared_from_this<GameStateBaseWithBack> {
 public:
  // Registers the back handler and keeps it in m_Back.
  void Start() override;
  // Unregisters m_Back, which becomes null.
  void Destroy() override;

  // The registered handler, or null.
  std::shared_ptr<BackEntity> m_Back;
};
