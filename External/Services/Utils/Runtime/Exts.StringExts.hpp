#pragma once
#include <cstdint>
#include <string>
#include <string_view>

// Text helpers of the Exts namespace (a second StringExts lives in the root namespace). Positions and
// counts are UTF-16 code units. Pure and thread-free.
namespace Exts::StringExts {

// True when s is empty or, with trimSpaces, white space only.
bool IsNullOrEmpty(std::string_view s, bool trimSpaces = true);
// i copies of c; a negative i throws ArgumentOutOfRangeException.
std::string Pad(int32_t i, char16_t c = u' ');
// Ordinal equality, code unit by code unit.
bool EqualsFast(std::string_view s, std::string_view other);
// The two-lane 32-bit hash of the code units: the same in every run and on every machine, so it can
// be stored. "" gives 757602046.
int32_t DeterministicHashCode(std::string_view s);

}  // namespace Exts::StringExts
