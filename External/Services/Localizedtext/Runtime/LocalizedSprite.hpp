#pragma once
#include <any>
#include <string_view>
#include <vector>

#include "External/Services/Localizedtext/Runtime/LanguageId.hpp"
#include "External/Services/Localizedtext/Runtime/LocalizedComponent.hpp"
#include "External/Services/Localizedtext/Runtime/SpriteAndLanguage.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/MessageTable.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/Image.hpp"

// Shows the sprite of the current language (else its first sprite) in the UI image or sprite view
// on its own object, at start, on every enable and when the language changes. Offers
// "AddLanguage" (a std::pair<LanguageId, Engine::Handle<Engine::Sprite>>), "Translate" and
// "ReTranslate" as messages. Main thread only.
class LocalizedSprite : public LocalizedComponent {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "LocalizedSprite";
  static void RegisterMessages(Engine::MessageTable& table);

  std::vector<SpriteAndLanguage> m_Sprites;

  void Translate() override;
  virtual void Translate_Internal(Engine::Sprite* sprite);
  void Start() override;
  void OnEnable() override;

  void AddLanguage(LanguageId language, Engine::Handle<Engine::Sprite> sprite);
  // The message form of AddLanguage.
  void AddLanguage(const std::any& languageAndSprite);
  void ReTranslate();
  // The first entry's sprite for the language, else the first entry's sprite; null for no entries.
  Engine::Sprite* GetSprite(LanguageId language) const;

  void VisitFields(Engine::FieldVisitor& v) override;

 private:
  LanguageId m_CurLanguage = LanguageId::Unknown;
  Engine::Handle<Engine::Image> m_Image;
  Engine::Handle<Engine::SpriteRenderer> m_SpriteView;
};
