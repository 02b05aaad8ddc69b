#pragma once
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/SystemLanguage.hpp"
#include "engine/render/Sprite.hpp"

// Gives its object a LocalizedSprite at start with the sprite of each language (the i-th sprite for
// the i-th language) and lets it translate; a failure is written to the console and ends the set-up.
// Main thread only.
class SpriteToLocalize : public Engine::Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "SpriteToLocalize";

  std::vector<Engine::SystemLanguage> m_Languages;
  std::vector<Engine::Handle<Engine::Sprite>> m_Sprites;

  void Start() override;
  // No effect: the LocalizedSprite follows the language itself.
  void OnRecieveLanguage(Engine::SystemLanguage language);

  void VisitFields(Engine::FieldVisitor& v) override;
};
