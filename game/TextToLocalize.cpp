/*
 * Adds the localizing component by name, writes the key into the UI text and then asks for a
 * translation by message. The key has to be in the text before that message goes out.
 */
#include "game/TextToLocalize.hpp"

#include <exception>

#include "engine/console/Console.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/ui/Text.hpp"

void TextToLocalize::Start() {
  try {
    gameObject()->AddComponent("LocalizedText");
    auto* text = GetComponent<Engine::Text>();
    // The component added above stays on the object in this case; only the key and the message are
    // skipped.
    if (!text) {
      Engine::Console::Log("TextToLocalize: " + gameObject()->name() + " has no UI text");
      return;
    }
    text->set_text(m_Key);
    gameObject()->SendMessage("ReTranslate");
  } catch (const std::exception& e) {
    Engine::Console::Log(e.what());
  }
}

void TextToLocalize::VisitFields(Engine::FieldVisitor& v) { v("m_Key", m_Key); }
