/*
 * Picks one sprite from a list by language and writes it to whichever of the two renderers its
 * object has. Start finds the renderers, then Translate asks the manager for the language and
 * returns early while it equals the one last applied. ReTranslate forgets that language to force a
 * new write.
 */
#include "External/Services/Localizedtext/Runtime/LocalizedSprite.hpp"

#include <utility>

#include "External/Services/Localizedtext/Runtime/LanguageManager.hpp"
#include "engine/data/FieldVisitor.hpp"

void LocalizedSprite::RegisterMessages(Engine::MessageTable& table) {
  table.Add<LocalizedSprite, const std::any&>("AddLanguage", &LocalizedSprite::AddLanguage);
  table.Add("Translate", &LocalizedSprite::Translate);
  table.Add("ReTranslate", &LocalizedSprite::ReTranslate);
}

void LocalizedSprite::VisitFields(Engine::FieldVisitor& v) { v.Field("m_Sprites", m_Sprites); }

void LocalizedSprite::Start() {
  m_Image = GetComponent<Engine::Image>();
  m_SpriteView = GetComponent<Engine::SpriteRenderer>();
  // An enable that ran before Start found no renderer yet still remembered its language; without
  // this reset the sprite would stay unset.
  m_CurLanguage = LanguageId::Unknown;
  Translate();
}

void LocalizedSprite::OnEnable() { Translate(); }

void LocalizedSprite::ReTranslate() {
  m_CurLanguage = LanguageId::Unknown;
  Translate();
}

void LocalizedSprite::AddLanguage(LanguageId language, Engine::Handle<Engine::Sprite> sprite) {
  m_Sprites.push_back({language, std::move(sprite)});
}

void LocalizedSprite::AddLanguage(const std::any& languageAndSprite) {
  // The cast needs exactly this pair type; a message carrying any other type throws
  // std::bad_any_cast.
  const auto& [language, sprite] = std::any_cast<const std::pair<LanguageId, Engine::Handle<Engine::Sprite>>&>(languageAndSprite);
  AddLanguage(language, sprite);
}

void LocalizedSprite::Translate() {
  const Engine::Handle<LanguageManager>& manager = LanguageManager::Instance();
  // Nothing is remembered here, so a later enable or message tries again.
  if (!manager) return;
  const LanguageId language = manager->GetLanguage();
  if (language == m_CurLanguage) return;
  Translate_Internal(GetSprite(language));
  m_CurLanguage = language;
}

Engine::Sprite* LocalizedSprite::GetSprite(LanguageId language) const {
  if (m_Sprites.empty()) return nullptr;
  for (const SpriteAndLanguage& entry : m_Sprites)
    if (entry.m_Language == language) return entry.m_Sprite.get();
  // With entries for English and French, German gets the English sprite because it comes first.
  return m_Sprites.front().m_Sprite.get();
}

void LocalizedSprite::Translate_Internal(Engine::Sprite* sprite) {
  if (Engine::Image* image = m_Image.get()) {
    image->set_sprite(sprite);
    image->SetNativeSize();
  }
  if (Engine::SpriteRenderer* view = m_SpriteView.get()) view->set_sprite(sprite);
}
