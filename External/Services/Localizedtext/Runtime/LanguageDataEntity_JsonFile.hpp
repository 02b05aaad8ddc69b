#pragma once
#include <string>

// One row of a JSON language file: a key and its text per language (absent members are empty).
// A pure data record, held by value.
struct LanguageDataEntity_JsonFile {
  std::string Key;
  std::string English, Arabic, French, German, Italian, Portuguese, Russian, Spanish, Lithuanian, Danish, Norwegian,
      Swedish, Turkish, Indonesian;
};
