/*
 * Keeps the texts of all languages in one map and answers lookups from it. Loading goes through
 * the text assets under "Language", tries each as JSON and as CSV, and stores the results through
 * Load_JsonFileEntity. A lookup tries the current language, then the default one, then gives a
 * visible placeholder. Changing the language can reload the files first, and then has the
 * localized components translate themselves again.
 */
#include "External/Services/Localizedtext/Runtime/LanguageManager.hpp"

#include <vector>

#include "External/Services/Developerconsole/Runtime/DevConsole.hpp"
#include "External/Services/Localizedtext/Runtime/CSVReader.hpp"
#include "External/Services/Localizedtext/Runtime/LanguageData_JsonFile.hpp"
#include "External/Services/Localizedtext/Runtime/LocalizedComponent.hpp"
#include "External/Services/Utils/Runtime/Log.hpp"
#include "engine/core/Application.hpp"
#include "engine/core/Object.hpp"
#include "engine/scenes/Resources.hpp"
#include "engine/scenes/TextAsset.hpp"
#include "support/EnumTraits.hpp"
#include "support/UrlUnescape.hpp"

namespace {

// "English" and "play" give "English_play". Storing and finding both build the slot here, so a
// language name in a file must equal the enum member name that Find uses.
std::string SlotOf(std::string_view language, std::string_view key) {
  return std::string(language) + "_" + std::string(key);
}

}  // namespace

void LanguageManager::Awake() {
  InstanceComponent<LanguageManager>::Awake();
  m_Language = Engine::Application::systemLanguage();
  LoadLanguageStatic(m_Keys);
  Engine::Handle<LanguageManager> self(this);
  for (LanguageId language : supportedLanguages) {
    Quillon::Services::DevConsole::DevConsole::Instance()->CreateButton(
        std::string(Support::EnumName(language)), "Change Language", [self, language] {
          if (self) self->ChangeLanguage(language, true);
        });
  }
}

void LanguageManager::LoadLanguage() { LoadLanguageStatic(m_Keys); }

void LanguageManager::LoadLanguageStatic(Keys& keys) {
  for (Engine::TextAsset* file : Engine::Resources::LoadAll<Engine::TextAsset>("Language")) {
    // Both readers run on each file, whatever the first one returns; only a file that neither
    // accepts is logged.
    const bool json = Load_JsonFile(file->text(), false, keys);
    const bool csv = Load_CsvFile(file->text(), keys);
    if (!json && !csv) Log::Error("Could not load a language file: " + file->name() + " ");
  }
}

bool LanguageManager::Load_JsonFile(std::string_view json, bool encoded) { return Load_JsonFile(json, encoded, m_Keys); }

bool LanguageManager::Load_JsonFile(std::string_view json, bool encoded, Keys& keys) {
  const std::string decoded = encoded ? Support::UrlUnescape(json) : std::string(json);
  std::optional<LanguageData_JsonFile> data = LanguageData_JsonFile::Parse(decoded);
  if (!data) return false;
  for (const LanguageDataEntity_JsonFile& row : data->Languages) {
    if (row.Key.empty()) continue;
    const std::pair<std::string_view, const std::string*> columns[] = {
        {"English", &row.English},       {"Arabic", &row.Arabic},   {"French", &row.French},
        {"German", &row.German},         {"Italian", &row.Italian}, {"Portuguese", &row.Portuguese},
        {"Russian", &row.Russian},       {"Spanish", &row.Spanish}, {"Lithuanian", &row.Lithuanian},
        {"Danish", &row.Danish},         {"Norwegian", &row.Norwegian}, {"Swedish", &row.Swedish},
        {"Turkish", &row.Turkish},       {"Indonesian", &row.Indonesian}};
    for (const auto& [language, text] : columns) Load_JsonFileEntity(language, row.Key, *text, keys);
  }
  return true;
}

// The second cell of the first row names the language, and later rows are key and text:
// "Key,French" followed by "play,Jouer" stores "Jouer" under "French_play". A row with fewer than
// two cells stops the reading with false, while the rows before it stay stored.
bool LanguageManager::Load_CsvFile(std::string_view text, Keys& keys) {
  const std::vector<std::vector<std::string>> rows = CSVReader::ParseFromString(text);
  if (rows.empty() || rows.front().size() < 2) return false;
  const std::string& language = rows.front()[1];
  for (size_t i = 1; i < rows.size(); ++i) {
    if (rows[i].size() < 2) return false;
    Load_JsonFileEntity(language, rows[i][0], rows[i][1], keys);
  }
  return true;
}

void LanguageManager::Load_JsonFileEntity(std::string_view language, std::string_view key, std::string_view text,
                                          Keys& keys) {
  // An empty text is left out so that the lookup falls through to the default language, and so
  // that it does not replace a text loaded earlier. Arabic texts are not stored either, so they
  // take the same path.
  if (text.empty() || language == "Arabic") return;
  keys[SlotOf(language, key)] = std::string(text);
}

void LanguageManager::ChangeLanguage(LanguageId language, bool load) {
  if (load) LoadLanguage();
  m_Language = language;
  // Handles are collected first and tested in the loop, since one Translate may lead to the end of
  // another component.
  std::vector<Engine::Handle<LocalizedComponent>> components;
  for (LocalizedComponent* component : Engine::Object::FindObjectsOfType<LocalizedComponent>(true))
    components.emplace_back(component);
  for (const auto& component : components)
    if (component) component->Translate();
}

void LanguageManager::ChangeLanguage() {
  const auto count = static_cast<int32_t>(supportedLanguages.size());
  // The double remainder keeps the index in range for negative counters too: with 5 languages, 7
  // gives 2 and -1 gives 4.
  const LanguageId language = supportedLanguages[static_cast<size_t>(((m_LanguageTest % count) + count) % count)];
  Instance()->ChangeLanguage(language, true);
  Log::Debug(Support::EnumName(language));
  ++m_LanguageTest;
}

// The result points into m_Keys, so callers should copy the text at once, as GetTextValue does,
// and not keep the pointer over a reload.
const std::string* LanguageManager::Find(LanguageId language, std::string_view key) const {
  auto it = m_Keys.find(SlotOf(Support::EnumName(language), key));
  return it == m_Keys.end() ? nullptr : &it->second;
}

std::string LanguageManager::GetTextValue(std::string_view key, LanguageId& language) const {
  language = m_Language;
  if (const std::string* text = Find(m_Language, key)) return *text;
  language = m_DefaultLanguage;
  if (const std::string* text = Find(m_DefaultLanguage, key)) return *text;
  return "???" + std::string(key);
}
