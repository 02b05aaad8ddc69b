#pragma once
#include <cstdint>

// Integer helpers of the Exts namespace. Pure.
namespace Exts::IntExts {

// -1 for a negative value, otherwise +1 (zero gives +1).
constexpr int32_t Sign(int32_t integerValue) { return integerValue >> 31 | 1; }

}  // namespace Exts::IntExts
