#pragma once
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.hpp"
#include "engine/core/Handle.hpp"

class Character;

// Marks a food as uneatable, or refused by chosen characters, for the mouths. Main thread only.
class CanEatFood : public Engine::Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "CanEatFood";

  // The characters that refuse this food.
  std::vector<Engine::Handle<Character>> m_CharactersWontEat;
  bool m_Eatable = true;

  // True unless the character is in m_CharactersWontEat.
  bool CharacterEat(const Character* character) const;
  // m_Eatable and CharacterEat(character).
  bool CanEat(const Character* character) const;

  void VisitFields(Engine::FieldVisitor& v) override;
};
