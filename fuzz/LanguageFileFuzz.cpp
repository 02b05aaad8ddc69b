// Fuzz target: language files (JSON, URL-escaped JSON and CSV) as the language manager reads them.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "External/Services/Localizedtext/Runtime/CSVReader.hpp"
#include "External/Services/Localizedtext/Runtime/LanguageManager.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  LanguageManager::Keys keys;
  LanguageManager::Load_JsonFile(text, false, keys);
  LanguageManager::Load_JsonFile(text, true, keys);
  LanguageManager::Load_CsvFile(text, keys);
  for (const auto& row : CSVReader::ParseFromString(text))
    if (row.empty()) __builtin_trap();
  return 0;
}
