#pragma once

// The platform's white-space characters (the same set as the regular expressions' \s), as UTF-16
// code units: all of them lie in the basic plane.
namespace WhiteSpace {

constexpr bool Is(char16_t c) {
  return (c >= 0x0009 && c <= 0x000D) || c == 0x0020 || c == 0x0085 || c == 0x00A0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

}  // namespace WhiteSpace
