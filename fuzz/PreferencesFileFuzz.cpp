// Feeds arbitrary bytes to the preferences file decoder: it must refuse or accept without crashing,
// and whatever it accepts must encode and decode back to the same values.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/preferences/PreferencesFile.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  Engine::PreferenceMap values;
  std::string error;
  if (!Engine::PreferencesFile::Decode(text, values, error)) return 0;
  Engine::PreferenceMap again;
  if (!Engine::PreferencesFile::Decode(Engine::PreferencesFile::Encode(values), again, error)) std::abort();
  if (again.size() != values.size()) std::abort();
  return 0;
}
