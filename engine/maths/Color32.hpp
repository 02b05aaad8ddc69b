#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/maths/Color.hpp"

namespace Engine {

// An RGBA colour of bytes. == is exact.
struct Color32 {
  static constexpr std::string_view typeNamespace = "Engine", typeName = "Color32";

  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;
  uint8_t a = 0;

  constexpr Color32() = default;
  constexpr Color32(uint8_t r, uint8_t g, uint8_t b, uint8_t a) : r(r), g(g), b(b), a(a) {}
  // Each channel: clamp01(c) × 255 rounded half to even.
  explicit Color32(Color c);
  // Each channel: c / 255.
  explicit operator Color() const;

  // Channels by index 0..3; other indices throw ArgumentOutOfRangeException.
  uint8_t operator[](int32_t index) const;
  void set_Item(int32_t index, uint8_t value);

  // t clamped to [0, 1]; channels truncated towards zero.
  static Color32 Lerp(Color32 a, Color32 b, float t);

  bool Equals(const Color32& other) const { return r == other.r && g == other.g && b == other.b && a == other.a; }
  int32_t GetHashCode() const;
  std::string ToString() const;  // "RGBA(255, 0, 0, 255)"

  friend constexpr bool operator==(Color32 x, Color32 y) = default;
};

}  // namespace Engine
