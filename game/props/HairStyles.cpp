/*
 * Tells afro styles from the rest by name, recolours a style through its sprite renderers, and
 * puts a copy of a tool's particle child on a head.
 */
#include "game/props/HairStyles.hpp"

#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scenes/Instantiate.hpp"

namespace HairStyles {

// The match is case-sensitive and may sit anywhere in the name: "BigAfro2" counts, "afro" does
// not.
bool IsAfro(const Engine::Transform& style) { return style.name().find("Afro") != std::string::npos; }

void Tint(Engine::Transform& style, Engine::Color color) {
  if (auto* sprite = style.GetComponent<Engine::SpriteRenderer>()) sprite->set_color(color);
  for (int32_t i = 0; i < style.childCount(); ++i)
    if (auto* sprite = style.GetChild(i)->GetComponent<Engine::SpriteRenderer>()) sprite->set_color(color);
}

void ShowCuttings(Engine::Transform& tool, Engine::Transform& head, Engine::Vector3 localPosition) {
  Engine::Transform* original = tool.Find(kParticles);
  if (!original) return;
  Engine::GameObject* copy = Engine::Instantiate(original->gameObject(), &head);
  // Set after parenting, so the position is read in the head's space.
  copy->transform()->set_localPosition(localPosition);
  copy->SetActive(true);
}

}  // namespace HairStyles
