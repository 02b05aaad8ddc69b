/*
 * Switches off the snapped object's box collider; an object without one is left unchanged.
 */
#include "game/props/PotatoSnapper.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/physics2d/BoxCollider2D.hpp"

void PotatoSnapper::OnSnapped(Engine::GameObject* g) {
  if (!g) return;
  if (auto* collider = g->GetComponent<Engine::BoxCollider2D>()) collider->set_enabled(false);
}
