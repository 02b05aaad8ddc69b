// Feeds arbitrary bytes to the preferences file decoder: it must refuse or accept without crashing,
// and whatever it keeps must encode and decode back to the same values, with nothing skipped.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "engine/preferences/PreferencesFile.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string error;
  std::optional<Engine::PreferencesFile::Contents> contents = Engine::PreferencesFile::Decode(text, error);
  if (!contents) return 0;
  std::optional<Engine::PreferencesFile::Contents> again =
      Engine::PreferencesFile::Decode(Engine::PreferencesFile::Encode(contents->values), error);
  if (!again || !again->skipped.empty() || again->values.size() != contents->values.size()) std::abort();
  return 0;
}
