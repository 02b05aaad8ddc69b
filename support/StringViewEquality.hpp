#pragma once
#include <cstdint>
#include <string_view>

#include "support/Equality.hpp"
#include "support/Utf16.hpp"

namespace Support {

// Text views (caller information points into static storage) compare and hash as the texts they show.
template <>
struct DefaultEq<std::string_view> {
  static bool Equals(std::string_view a, std::string_view b) { return a == b; }
};
template <>
struct DefaultHash<std::string_view> {
  static int32_t Hash(std::string_view v) { return Utf16::DeterministicHashCode(v); }
};

}  // namespace Support
