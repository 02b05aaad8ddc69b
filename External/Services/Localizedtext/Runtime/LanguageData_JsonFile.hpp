#pragma once
#include <optional>
#include <string_view>
#include <vector>

#include "External/Services/Localizedtext/Runtime/LanguageDataEntity_JsonFile.hpp"

// A JSON language file: {"Languages": [rows]}. A pure data record, held by value.
struct LanguageData_JsonFile {
  std::vector<LanguageDataEntity_JsonFile> Languages;

  // The file's rows; none when the text is not JSON, not an object or has no "Languages" array.
  // Rows that are not objects and members that are not texts read as empty.
  static std::optional<LanguageData_JsonFile> Parse(std::string_view json);
};
