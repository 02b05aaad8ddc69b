// Feeds arbitrary file bytes to the text decoder: it must answer valid UTF-8 for marked UTF-16 input.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include <utf8.h>

#include "engine/files/TextDecoding.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::span<const uint8_t> bytes(data, size);
  std::string text = Engine::Files::DecodeText(bytes);
  bool utf16 = size >= 2 && ((data[0] == 0xFF && data[1] == 0xFE) || (data[0] == 0xFE && data[1] == 0xFF));
  if (utf16 && !utf8::is_valid(text.begin(), text.end())) __builtin_trap();
  return 0;
}
