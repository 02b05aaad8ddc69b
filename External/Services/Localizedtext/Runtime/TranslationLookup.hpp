#pragma once
#include <string>
#include <string_view>

#include "External/Services/Localizedtext/Runtime/LanguageId.hpp"
#include "External/Services/Utils/Runtime/Functional/Option.hpp"

// The lookup of a translation key in the current LanguageManager, which the localized string and the
// localized text share (LocalizedText::TranslateStatic). Main thread only.
namespace TranslationLookup {

// The text for the key with the language it came from; None (language Afrikaans) without a manager.
Quillon::Services::Functional::Option<std::string> Translate(std::string_view key, LanguageId& language);

}  // namespace TranslationLookup
