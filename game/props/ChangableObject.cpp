/*
 * Matches a food by its sprite and cycles through output templates.
 */
#include "game/props/ChangableObject.hpp"

#include "engine/render/SpriteRenderer.hpp"

bool ChangableObject::IsInputEqual(const Engine::GameObject* g) const {
  if (!g) return false;
  const auto* view = g->GetComponent<Engine::SpriteRenderer>();
  // A view without a sprite never matches, even when m_Input is null too.
  return view && view->sprite() && view->sprite() == m_Input.get();
}

Engine::GameObject* ChangableObject::GetOutput() {
  if (m_Outputs.empty()) return nullptr;
  // With three outputs, an index of 3 or -1 restarts at 0.
  if (m_Index < 0 || m_Index >= static_cast<int32_t>(m_Outputs.size())) m_Index = 0;
  return m_Outputs[static_cast<size_t>(m_Index++)].get();
}
