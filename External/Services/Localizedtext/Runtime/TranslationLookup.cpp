/*
 * Wraps the manager's answer in an Option, so callers can tell a missing manager (None) from a
 * missing key, which still yields a text.
 */
#include "External/Services/Localizedtext/Runtime/TranslationLookup.hpp"

#include "External/Services/Localizedtext/Runtime/LanguageManager.hpp"

namespace TranslationLookup {

Quillon::Services::Functional::Option<std::string> Translate(std::string_view key, LanguageId& language) {
  // Gives the caller a defined value on the None path.
  language = LanguageId::Afrikaans;
  const Engine::Handle<LanguageManager>& manager = LanguageManager::Instance();
  if (!manager) return Quillon::Services::Functional::None::_;
  return Quillon::Services::Functional::Option<std::string>::Some(manager->GetTextValue(key, language));
}

}  // namespace TranslationLookup
