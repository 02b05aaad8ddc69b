#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "External/Services/Localizedtext/Runtime/LanguageId.hpp"
#include "External/Services/Utils/Runtime/InstanceComponent.hpp"

// The texts of the app in the device's language: reads every text resource under "Language" (JSON
// or CSV) when it wakes, answers lookups with a fallback to English and then to "???" + key, and
// re-translates every localized component when the language changes. Adds one developer-console
// button per supported language. Reached through LanguageManager::Instance(). Main thread only.
class LanguageManager : public InstanceComponent<LanguageManager> {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "LanguageManager";
  // Texts by language name + "_" + key.
  using Keys = std::unordered_map<std::string, std::string>;

  static constexpr std::array<LanguageId, 14> supportedLanguages{
      LanguageId::English, LanguageId::Arabic,     LanguageId::French,     LanguageId::German,    LanguageId::Italian,
      LanguageId::Portuguese, LanguageId::Russian, LanguageId::Spanish,    LanguageId::Lithuanian, LanguageId::Danish,
      LanguageId::Norwegian, LanguageId::Swedish,  LanguageId::Turkish,    LanguageId::Indonesian};

  // Sets the instance, takes the device language, reads the folder and adds the console buttons.
  void Awake() override;

  // Reads the folder "Language" again into the table (nothing is removed).
  void LoadLanguage();
  // Reads every text resource of "Language", in listing order, through the JSON and then the CSV
  // reader; a file neither accepts is logged "Could not load a language file: <name> ".
  static void LoadLanguageStatic(Keys& keys);
  bool Load_JsonFile(std::string_view json, bool encoded);
  // Stores the 14 columns of every keyed row (URL-unescaped first when encoded); false for text
  // that is not such a file.
  static bool Load_JsonFile(std::string_view json, bool encoded, Keys& keys);
  // Stores a one-language CSV file (header: key, language name); false at the first row with fewer
  // than two cells, keeping what was stored before it.
  static bool Load_CsvFile(std::string_view text, Keys& keys);
  // Stores one text; nothing for an empty text or for Arabic.
  static void Load_JsonFileEntity(std::string_view language, std::string_view key, std::string_view text, Keys& keys);

  // Optionally re-reads the folder, sets the language and re-translates every localized component
  // of the loaded scenes, inactive ones included.
  void ChangeLanguage(LanguageId language, bool load);
  // The test cycle: the next supported language through the instance, logged at debug level.
  void ChangeLanguage();
  // The text in the current language, else in English, else "???" + key; language tells which.
  std::string GetTextValue(std::string_view key, LanguageId& language) const;
  LanguageId GetLanguage() const { return m_Language; }

 private:
  const std::string* Find(LanguageId language, std::string_view key) const;

  int32_t m_LanguageTest = 0;
  LanguageId m_Language = LanguageId::English;
  LanguageId m_DefaultLanguage = LanguageId::English;
  Keys m_Keys;
};
