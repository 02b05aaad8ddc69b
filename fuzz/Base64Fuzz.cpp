// Feeds arbitrary texts to the Base64 decoder of the feed's inline pictures: every input must answer
// (bytes or none) without crashing, and decoded bytes never outnumber three per four symbols.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "External/Services/Utils/Runtime/Base64.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  auto bytes = Quillon::Services::Utils::Base64::Decode(text);
  if (bytes && bytes->size() > size / 4 * 3) std::abort();
  return 0;
}
