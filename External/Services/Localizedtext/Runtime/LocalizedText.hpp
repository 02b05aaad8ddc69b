#pragma once
#include <string>
#include <string_view>

#include "External/Services/Localizedtext/Runtime/LanguageId.hpp"
#include "External/Services/Localizedtext/Runtime/LocalizedComponent.hpp"
#include "External/Services/Utils/Runtime/Functional/Option.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/MessageTable.hpp"
#include "engine/render/Text3D.hpp"
#include "engine/ui/RichTextLabel.hpp"
#include "engine/ui/Text.hpp"

class LocalizedString;

// Translates the label on its own object (a rich-text label, else a UI text, else a 3D text),
// whose text at creation is the key. It rewrites the label only when a lookup reports another
// language than the one last written. Before the LanguageManager exists it tries once more on the
// next frame. Offers "Translate" and "ReTranslate" as messages. Main thread only.
class LocalizedText : public LocalizedComponent {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "LocalizedText";
  static void RegisterMessages(Engine::MessageTable& table);

  void Translate() override;
  // Initialize, then ReTranslate.
  void Awake() override;
  virtual void Translate_Internal(const std::string& text);

  // Once: takes the key from the label.
  void Initialize();
  // The current text of the first label kind present (remembered); empty without one.
  std::string GetKey();
  // Forces a rewrite with the current key.
  void ReTranslate();
  // Forces a rewrite with another key.
  void ReTranslateWithKey(std::string key);
  void ReTranslateWithKey(const LocalizedString& key);
  // The text for the key with the language it came from; None (language Afrikaans) without a manager
  // (TranslationLookup::Translate).
  static Quillon::Services::Functional::Option<std::string> TranslateStatic(std::string_view key, LanguageId& language);

  void VisitFields(Engine::FieldVisitor& v) override;

  const std::string& textKey() const { return m_TextKey; }
  LanguageId curLanguage() const { return m_CurLanguage; }

 private:
  // The lookup and rewrite; false without a manager.
  bool TryTranslate();

  bool _excludeFromValidation = false;
  bool _isInitialized = false;
  std::string m_TextKey;
  LanguageId m_CurLanguage = LanguageId::Unknown;
  Engine::Handle<Engine::Text> m_Text;
  Engine::Handle<Engine::Text3D> m_Text3D;
  Engine::Handle<Engine::RichTextLabel> richTextLabel;
};
