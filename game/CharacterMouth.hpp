#pragma once
#include <cstdint>
#include <string_view>

#include "engine/core/Behaviour.hpp"
#include "engine/core/Handle.hpp"

namespace Engine {
class MessageTable;
class SpriteRenderer;
}  // namespace Engine
class Character;

// The mouth of a character: the mouth animator's events choose its sprite from the character's
// mouth sprites. Main thread only.
class CharacterMouth : public Engine::Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "CharacterMouth";

  // The mouth's sprite view, found at start.
  Engine::Handle<Engine::SpriteRenderer> m_Renderer;
  // The owning character, set by its start.
  Engine::Handle<Character> m_Character;

  static void RegisterMessages(Engine::MessageTable& table);

  void Start() override;
  // Shows the character's mouth sprite ID; nothing before the character's start-up names the
  // character; an ID outside its sprites, or no sprite view, is a logged error and changes nothing.
  void SetMouthSprite(int32_t ID);
};
