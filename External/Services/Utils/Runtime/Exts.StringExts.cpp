/*
 * Small text helpers, most of which hand their work to Support::Utf16.
 */
#include "External/Services/Utils/Runtime/Exts.StringExts.hpp"

#include <algorithm>

#include "External/Services/Utils/Runtime/WhiteSpace.hpp"
#include "support/Exceptions.hpp"
#include "support/Utf16.hpp"

namespace Exts::StringExts {

bool IsNullOrEmpty(std::string_view s, bool trimSpaces) {
  if (!trimSpaces) return s.empty();
  // WhiteSpace::Is tests one UTF-16 unit at a time, so the text is converted first.
  std::u16string units = Support::Utf16::ToUtf16(s);
  return std::all_of(units.begin(), units.end(), WhiteSpace::Is);
}

std::string Pad(int32_t i, char16_t c) {
  // Tested before the cast, which would turn -1 into a huge size_t.
  if (i < 0) throw Support::ArgumentOutOfRangeException("count", "Count cannot be less than zero.");
  return Support::Utf16::FromUtf16(std::u16string(static_cast<size_t>(i), c));
}

bool EqualsFast(std::string_view s, std::string_view other) { return s == other; }

int32_t DeterministicHashCode(std::string_view s) { return Support::Utf16::DeterministicHashCode(s); }

}  // namespace Exts::StringExts
