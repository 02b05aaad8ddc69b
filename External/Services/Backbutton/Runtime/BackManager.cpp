/*
 * Keeps a stack of back-key handlers and passes each Escape press to the one added last or, with
 * an empty stack, to the exit dialog. That dialog pushes its own handler here when it opens, so
 * the next press closes it.
 */
#include "External/Services/Backbutton/Runtime/BackManager.hpp"

#include <algorithm>
#include <utility>

#include "External/Services/Backbutton/Runtime/BackWindow.hpp"
#include "engine/input/Input.hpp"

std::shared_ptr<BackEntity> BackManager::Register(std::shared_ptr<BackEntity> entity) {
  m_Entities.push_back(entity);
  return entity;
}

std::shared_ptr<BackEntity> BackManager::Unregister(const std::shared_ptr<BackEntity>& entity) {
  auto found = std::find(m_Entities.begin(), m_Entities.end(), entity);
  if (entity && found != m_Entities.end()) m_Entities.erase(found);
  return nullptr;
}

void BackManager::UnregisterAll() { m_Entities = {}; }

void BackManager::Update() {
  if (!Engine::Input::GetKeyDown(Engine::KeyCode::Escape)) return;
  if (m_Entities.empty()) {
    if (const Engine::Handle<BackWindow>& window = BackWindow::Instance()) window->ShowDialog(true);
    return;
  }
  // The copy keeps the handler alive while its action runs: closing the exit dialog erases this
  // entry and clears the window's own pointer in the middle of the call.
  const std::shared_ptr<BackEntity> top = m_Entities.back();
  if (top && top->m_Action) top->m_Action();
}
