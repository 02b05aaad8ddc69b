/*
 * Defines a float colour as a plain value with channelwise arithmetic that can be evaluated at
 * compile time. The arithmetic neither clamps nor treats alpha specially, so results may leave [0,
 * 1]; callers who need the range use Lerp or clamp themselves. Conversion to and from Vector4 maps
 * r, g, b, a to x, y, z, w, and == goes through it.
 */
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/maths/Vector4.hpp"

namespace Engine {

// An RGBA colour of floats, usually in [0, 1]. == is approximate, as for Vector4; Equals is exact.
struct Color {
  static constexpr std::string_view typeNamespace = "Engine", typeName = "Color";

  // The default is fully transparent black, the same channels as clear.
  float r = 0;
  float g = 0;
  float b = 0;
  float a = 0;

  constexpr Color() = default;
  constexpr Color(float r, float g, float b, float a) : r(r), g(g), b(b), a(a) {}
  // Without an alpha the colour is opaque.
  constexpr Color(float r, float g, float b) : r(r), g(g), b(b), a(1) {}
  explicit constexpr Color(Vector4 v) : r(v.x), g(v.y), b(v.z), a(v.w) {}
  explicit constexpr operator Vector4() const { return {r, g, b, a}; }

  // Only declared here, since Color is still incomplete inside its own body; the constexpr
  // definitions follow the struct.
  static const Color red, green, blue, white, black, yellow, cyan, magenta, gray, grey, clear;

  // Channels by index 0..3; other indices throw ArgumentOutOfRangeException.
  float operator[](int32_t index) const;
  void set_Item(int32_t index, float value);

  // Luma weights that sum to 1, so white gives 1 and pure green 0.587. Alpha is ignored.
  constexpr float grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
  float maxColorComponent() const;

  static Color Lerp(Color a, Color b, float t);  // t clamped to [0, 1]
  // Extrapolates when t is outside [0, 1]: from 0.2 to 0.6 at t = 1.5 gives 0.8.
  static constexpr Color LerpUnclamped(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
  }
  // Hue, saturation and value in [0, 1].
  static void RGBToHSV(Color rgb, float& h, float& s, float& v);
  // Opaque; without hdr the channels are clamped to [0, 1].
  static Color HSVToRGB(float h, float s, float v, bool hdr = true);

  bool Equals(const Color& other) const;
  int32_t GetHashCode() const;
  std::string ToString() const;                        // "RGBA(1.000, 0.000, 0.000, 1.000)"
  std::string ToString(std::string_view format) const;  // channels in the given number format

  friend constexpr Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
  friend constexpr Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
  friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
  // Scales alpha as well: white × 0.5 is half transparent, not just darker.
  friend constexpr Color operator*(Color x, float d) { return {x.r * d, x.g * d, x.b * d, x.a * d}; }
  friend constexpr Color operator*(float d, Color x) { return {x.r * d, x.g * d, x.b * d, x.a * d}; }
  friend constexpr Color operator/(Color x, float d) { return {x.r / d, x.g / d, x.b / d, x.a / d}; }
  friend constexpr bool operator==(Color x, Color y) { return Vector4(x) == Vector4(y); }
};

inline constexpr Color Color::red{1, 0, 0, 1};
inline constexpr Color Color::green{0, 1, 0, 1};
inline constexpr Color Color::blue{0, 0, 1, 1};
inline constexpr Color Color::white{1, 1, 1, 1};
inline constexpr Color Color::black{0, 0, 0, 1};
// Not the pure (1, 1, 0): green is slightly below 1 and blue slightly above 0.
inline constexpr Color Color::yellow{1, 0.92156863f, 0.015686275f, 1};
inline constexpr Color Color::cyan{0, 1, 1, 1};
inline constexpr Color Color::magenta{1, 0, 1, 1};
inline constexpr Color Color::gray{0.5f, 0.5f, 0.5f, 1};
inline constexpr Color Color::grey{0.5f, 0.5f, 0.5f, 1};
inline constexpr Color Color::clear{0, 0, 0, 0};

}  // namespace Engine
