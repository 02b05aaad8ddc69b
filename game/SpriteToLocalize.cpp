/*
 * Adds the localizing component by name and feeds it through messages, so this code needs no
 * header of it. The languages go in first and the translate request last.
 */
#include "game/SpriteToLocalize.hpp"

#include <exception>
#include <utility>

#include "engine/console/Console.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/data/FieldVisitor.hpp"

void SpriteToLocalize::Start() {
  try {
    gameObject()->AddComponent("LocalizedSprite");
    // With three languages and two sprites, two pairs are sent, then at(2) throws: the error is
    // logged and Translate is not sent. Surplus sprites are ignored.
    for (size_t i = 0; i < m_Languages.size(); ++i)
      gameObject()->SendMessage("AddLanguage", std::pair(m_Languages[i], m_Sprites.at(i)));
    gameObject()->SendMessage("Translate");
  } catch (const std::exception& e) {
    Engine::Console::Log(e.what());
  }
}

void SpriteToLocalize::OnRecieveLanguage(Engine::SystemLanguage /*language*/) {}

void SpriteToLocalize::VisitFields(Engine::FieldVisitor& v) {
  v("m_Languages", m_Languages);
  v("m_Sprites", m_Sprites);
}
