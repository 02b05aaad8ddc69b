/*
 * Swaps the sprite on this object's renderer when a "SetMouthSprite" message arrives, using its
 * number as an index into the owning character's list of mouth sprites.
 */
#include "game/CharacterMouth.hpp"

#include <string>

#include "External/Services/Utils/Runtime/Log.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/MessageTable.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/Character.hpp"

void CharacterMouth::RegisterMessages(Engine::MessageTable& table) {
  table.Add("SetMouthSprite", &CharacterMouth::SetMouthSprite);
}

void CharacterMouth::Start() { m_Renderer = GetComponent<Engine::SpriteRenderer>(); }

void CharacterMouth::SetMouthSprite(int32_t ID) {
  // The mouth animator may reach an event before the character's start-up has named its character.
  if (!m_Character) return;
  // Looked up again here because a message can come before Start has run, or when Start found no
  // renderer.
  if (!m_Renderer) m_Renderer = GetComponent<Engine::SpriteRenderer>();
  if (!m_Renderer) {
    Log::Error("CharacterMouth: " + name() + " has no sprite view");
    return;
  }
  const auto& sprites = m_Character->m_MouthSprites;
  // The sign test comes first: a negative ID cast to size_t would become a huge index.
  if (ID < 0 || static_cast<size_t>(ID) >= sprites.size()) {
    Log::Error("CharacterMouth: " + m_Character->name() + " has no mouth sprite " + std::to_string(ID));
    return;
  }
  m_Renderer->set_sprite(sprites[static_cast<size_t>(ID)].get());
}
