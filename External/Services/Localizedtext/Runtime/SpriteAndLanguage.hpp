#pragma once
#include <string_view>

#include "External/Services/Localizedtext/Runtime/LanguageId.hpp"
#include "engine/core/Handle.hpp"
#include "engine/render/Sprite.hpp"

// One sprite of a LocalizedSprite and the language it is for. Stored by value.
struct SpriteAndLanguage {
  static constexpr std::string_view typeNamespace = "", typeName = "SpriteAndLanguage";
  LanguageId m_Language = LanguageId::English;
  Engine::Handle<Engine::Sprite> m_Sprite;

  template <class Self, class V>
  static void VisitFields(Self& self, V& v) {
    v("m_Language", self.m_Language);
    v("m_Sprite", self.m_Sprite);
  }
};
