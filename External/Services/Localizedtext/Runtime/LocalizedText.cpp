/*
 * Takes a label's initial text as a translation key and replaces it with the text for that key.
 * Awake reads the key once, then each Translate looks it up and writes the label only if the
 * language of the answer has changed. The two re-translate methods reset the remembered language
 * to force a write. When there is no manager yet, a single retry follows on the next frame.
 */
#include "External/Services/Localizedtext/Runtime/LocalizedText.hpp"

#include "External/Services/Localizedtext/Runtime/LanguageManager.hpp"
#include "External/Services/Localizedtext/Runtime/LocalizedString.hpp"
#include "External/Services/Localizedtext/Runtime/TranslationLookup.hpp"
#include "External/Services/Utils/Runtime/Functional/Async/ASync.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/SceneObjectDisposeTrackerExts.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/ui/RectTransform.hpp"

void LocalizedText::RegisterMessages(Engine::MessageTable& table) {
  table.Add("Translate", &LocalizedText::Translate);
  table.Add("ReTranslate", &LocalizedText::ReTranslate);
}

void LocalizedText::VisitFields(Engine::FieldVisitor& v) { v.Field("_excludeFromValidation", _excludeFromValidation); }

void LocalizedText::Awake() {
  Initialize();
  ReTranslate();
}

void LocalizedText::Initialize() {
  // The key must be read only once: after the first translation the label holds translated text,
  // and reading it again would make that the key.
  if (_isInitialized) return;
  _isInitialized = true;
  m_TextKey = GetKey();
}

// The first kind found wins and only its handle is set, so Translate_Internal later writes to that
// one label.
std::string LocalizedText::GetKey() {
  if (auto* label = GetComponent<Engine::RichTextLabel>()) {
    richTextLabel = label;
    return label->text();
  }
  if (auto* text = GetComponent<Engine::Text>()) {
    m_Text = text;
    return text->text();
  }
  if (auto* text3D = GetComponent<Engine::Text3D>()) {
    m_Text3D = text3D;
    return text3D->text();
  }
  return {};
}

void LocalizedText::ReTranslate() {
  Initialize();
  m_CurLanguage = LanguageId::Unknown;
  Translate();
}

void LocalizedText::ReTranslateWithKey(std::string key) {
  // Must run before the key is replaced; a first Initialize afterwards would overwrite the new key
  // with the label's text.
  Initialize();
  m_TextKey = std::move(key);
  m_CurLanguage = LanguageId::Unknown;
  Translate();
}

void LocalizedText::ReTranslateWithKey(const LocalizedString& key) { ReTranslateWithKey(key.unsafe_notTraslaatedString()); }

bool LocalizedText::TryTranslate() {
  const Engine::Handle<LanguageManager>& manager = LanguageManager::Instance();
  if (!manager) return false;
  LanguageId language = LanguageId::Unknown;
  const std::string text = manager->GetTextValue(m_TextKey, language);
  // Compares the language the text came from, not the one selected. If a key exists only in
  // English, switching from German to French reports English both times and the label is left
  // alone.
  if (language != m_CurLanguage) {
    Translate_Internal(text);
    m_CurLanguage = language;
  }
  return true;
}

void LocalizedText::Translate() {
  if (TryTranslate()) return;
  // A handle instead of a raw pointer, so the retry can tell that the component is gone.
  Engine::Handle<LocalizedText> self(this);
  auto retry = Fablet::core::concurrent::ASync::NextFrame([self] {
    // The result is ignored: if there is still no manager, the label keeps its text until another
    // call.
    if (self) self->TryTranslate();
  });
  // Ties the waiting retry to the lifetime of this object.
  Fablet::core::reactive::SceneObjectDisposeTrackerExts::AsDisposableTracker(Engine::Handle<Engine::Component>(this))
      ->Track(retry);
}

void LocalizedText::Translate_Internal(const std::string& text) {
  if (Engine::Text* label = m_Text.get()) {
    label->set_text(text);
    if (Engine::RectTransform* rect = label->rectTransform()) rect->set_hasChanged(true);
    label->SetAllDirty();
  }
  if (Engine::Text3D* label = m_Text3D.get()) label->set_text(text);
  if (Engine::RichTextLabel* label = richTextLabel.get()) label->set_text(text);
}

Quillon::Services::Functional::Option<std::string> LocalizedText::TranslateStatic(std::string_view key,
                                                                                   LanguageId& language) {
  return TranslationLookup::Translate(key, language);
}
