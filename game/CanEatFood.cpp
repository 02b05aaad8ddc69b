/*
 * Refuses every character while m_Eatable is false, before the list is read; otherwise compares
 * pointers against the refusal list, so an empty list refuses nobody.
 */
#include "game/CanEatFood.hpp"

#include <algorithm>

#include "engine/data/FieldVisitor.hpp"
#include "game/Character.hpp"

bool CanEatFood::CharacterEat(const Character* character) const {
  return std::none_of(m_CharactersWontEat.begin(), m_CharactersWontEat.end(),
                      [character](const Engine::Handle<Character>& c) { return c.get() == character; });
}

bool CanEatFood::CanEat(const Character* character) const { return m_Eatable && CharacterEat(character); }

void CanEatFood::VisitFields(Engine::FieldVisitor& v) {
  v("m_CharactersWontEat", m_CharactersWontEat);
  v("m_Eatable", m_Eatable);
}
