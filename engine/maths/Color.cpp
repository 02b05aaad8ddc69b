/*
 * Implements channel access, HSV conversion, comparison and text for a float colour. RGBToHSV and
 * HSVToRGB are inverse in design: both split the hue circle into six sectors, and both use
 * Mathf::Repeat to bring the hue into one turn. Alpha plays no part in either, and HSVToRGB sets
 * it to 1.
 */
#include "engine/maths/Color.hpp"

#include <algorithm>
#include <cmath>

#include "engine/maths/Mathf.hpp"
#include "support/Equality.hpp"
#include "support/Exceptions.hpp"
#include "support/NumberText.hpp"

namespace Engine {

float Color::operator[](int32_t index) const {
  Support::CheckIndex(index, 4);
  return index == 0 ? r : index == 1 ? g : index == 2 ? b : a;
}

void Color::set_Item(int32_t index, float value) {
  Support::CheckIndex(index, 4);
  (index == 0 ? r : index == 1 ? g : index == 2 ? b : a) = value;
}

// Alpha is left out.
float Color::maxColorComponent() const { return std::max({r, g, b}); }

Color Color::Lerp(Color x, Color y, float t) { return LerpUnclamped(x, y, Mathf::Clamp01(t)); }

void Color::RGBToHSV(Color rgb, float& h, float& s, float& v) {
  float max = std::max({rgb.r, rgb.g, rgb.b});
  float min = std::min({rgb.r, rgb.g, rgb.b});
  float delta = max - min;
  v = max;
  // Black has no saturation; the test avoids dividing by zero.
  s = max > 0 ? delta / max : 0;
  // With equal channels there is no hue, and dividing by delta would fail, so 0 is reported.
  if (delta <= 0) {
    h = 0;
    return;
  }
  float sixths;  // hue in sixths of the circle
  if (max == rgb.r)
    sixths = (rgb.g - rgb.b) / delta;
  else if (max == rgb.g)
    sixths = 2.0f + (rgb.b - rgb.r) / delta;
  else
    sixths = 4.0f + (rgb.r - rgb.g) / delta;
  // Hues on the magenta side of red come out negative and wrap: (1, 0, 0.5) gives -0.5 / 6, which
  // becomes about 0.917.
  h = Mathf::Repeat(sixths / 6.0f, 1.0f);
  // Repeat can return its upper bound after rounding; 1 is the same hue as 0.
  if (h >= 1.0f) h = 0;
}

Color Color::HSVToRGB(float h, float s, float v, bool hdr) {
  Color result{v, v, v, 1};
  if (s > 0) {
    float sixths = Mathf::Repeat(h, 1.0f) * 6.0f;
    float sector = std::floor(sixths);
    float f = sixths - sector;
    // p is the lowest channel, q falls and t rises across the sector. Hue 0.25 with s = v = 1 lies
    // in sector 1 with f = 0.5, giving (0.5, 1, 0).
    float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    // The remainder sends a hue that wrapped to exactly 1, sector 6, back to sector 0.
    switch (static_cast<int32_t>(sector) % 6) {
      case 0: result = {v, t, p, 1}; break;
      case 1: result = {q, v, p, 1}; break;
      case 2: result = {p, v, t, 1}; break;
      case 3: result = {p, q, v, 1}; break;
      case 4: result = {t, p, v, 1}; break;
      default: result = {v, p, q, 1}; break;
    }
  }
  if (!hdr) result = {Mathf::Clamp01(result.r), Mathf::Clamp01(result.g), Mathf::Clamp01(result.b), 1};
  return result;
}

bool Color::Equals(const Color& other) const {
  return Support::Equal(r, other.r) && Support::Equal(g, other.g) && Support::Equal(b, other.b) &&
         Support::Equal(a, other.a);
}
int32_t Color::GetHashCode() const { return Support::HashCombine(r, g, b, a); }

std::string Color::ToString() const { return ToString("F3"); }

std::string Color::ToString(std::string_view format) const {
  return "RGBA(" + Support::FormatNumber(r, format) + ", " + Support::FormatNumber(g, format) + ", " +
         Support::FormatNumber(b, format) + ", " + Support::FormatNumber(a, format) + ")";
}

}  // namespace Engine
