// Feeds arbitrary texts to the Base64 reader of StringExts::ConvertFromURL: it must answer a text or
// throw FormatException, never crash; what it answers is valid UTF-8.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "External/Services/Utils/Runtime/StringExts.hpp"
#include "support/Exceptions.hpp"
#include "support/Utf16.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  try {
    std::string decoded = StringExts::ConvertFromURL(text);
    if (Support::Utf16::FromUtf16(Support::Utf16::ToUtf16(decoded)) != decoded) std::abort();
  } catch (const Support::FormatException&) {
  }
  return 0;
}
