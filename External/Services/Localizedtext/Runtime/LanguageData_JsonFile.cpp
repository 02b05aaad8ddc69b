/*
 * Turns the JSON text into plain records in two stages: the outer shape must fit or the whole
 * parse gives nothing, while faults inside a single row only leave its fields empty.
 */
#include "External/Services/Localizedtext/Runtime/LanguageData_JsonFile.hpp"

#include <nlohmann/json.hpp>
#include <utility>

#include "engine/jsonparse/Parse.hpp"

namespace {

// Checks the type before reading, because get would throw on a number or null; such members read
// as empty, like absent ones.
std::string Member(const nlohmann::json& row, const char* name) {
  auto it = row.find(name);
  return it != row.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

std::optional<LanguageData_JsonFile> LanguageData_JsonFile::Parse(std::string_view json) {
  nlohmann::json document = Engine::Json::ParseOrDiscarded(json);
  if (document.is_discarded() || !document.is_object()) return std::nullopt;
  auto languages = document.find("Languages");
  if (languages == document.end() || !languages->is_array()) return std::nullopt;
  LanguageData_JsonFile data;
  for (const nlohmann::json& row : *languages) {
    LanguageDataEntity_JsonFile entity;
    // A row that is not an object is still appended, as an empty record, so records keep the
    // positions of the array. LanguageManager skips records with an empty Key.
    if (row.is_object()) {
      entity.Key = Member(row, "Key");
      entity.English = Member(row, "English");
      entity.Arabic = Member(row, "Arabic");
      entity.French = Member(row, "French");
      entity.German = Member(row, "German");
      entity.Italian = Member(row, "Italian");
      entity.Portuguese = Member(row, "Portuguese");
      entity.Russian = Member(row, "Russian");
      entity.Spanish = Member(row, "Spanish");
      entity.Lithuanian = Member(row, "Lithuanian");
      entity.Danish = Member(row, "Danish");
      entity.Norwegian = Member(row, "Norwegian");
      entity.Swedish = Member(row, "Swedish");
      entity.Turkish = Member(row, "Turkish");
      entity.Indonesian = Member(row, "Indonesian");
    }
    data.Languages.push_back(std::move(entity));
  }
  return data;
}
