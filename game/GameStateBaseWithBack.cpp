#include "game/GameStateBaseWithBack.hpp"

#include "External/Services/Backbutton/Runtime/BackManager.hpp"

void GameStateBaseWithBack::Start() {
  GameStateBase::Start();
  BackManager* back = BackManager::Instance().get();
  if (!back) return;
  // The handler keeps the state alive while its OnBack runs, even when that replaces the state.
  std::weak_ptr<GameStateBaseWithBack> weak = weak_from_this();
  m_Back = back->Register(std::make_shared<BackEntity>([weak] {
    if (std::shared_ptr<GameStateBaseWithBack> state = weak.lock()) state->OnBack();
  }));
}

void GameStateBaseWithBack::Destroy() {
  GameStateBase::Destroy();
  if (BackManager* back = BackManager::Instance().get()) m_Back = back->Unregister(m_Back);
}
