/*
 * Returns changed copies of a colour and writes a colour as text tinted with itself. The setters
 * store the value as given, without clamping it.
 */
#include "External/Services/Utils/Runtime/ColorExtention.hpp"

#include <cstdint>

#include "engine/maths/Color32.hpp"
#include "support/Format.hpp"

namespace ColorExtention {

using Engine::Color;

Color WithAlpha(Color color, float value) { return {color.r, color.g, color.b, value}; }
Color WithRed(Color color, float value) { return {value, color.g, color.b, color.a}; }
Color WithGreen(Color color, float value) { return {color.r, value, color.b, color.a}; }
Color WithBlue(Color color, float value) { return {color.r, color.g, value, color.a}; }

std::string ToStringWithHtmlTagsColoring(Color color) {
  Engine::Color32 bytes(color);
  // The channels are passed as int32_t so that they format as numbers; X2 pads to two digits, so
  // 10 becomes 0A.
  std::string hex = Support::Format("{0:X2}{1:X2}{2:X2}{3:X2}", int32_t{bytes.r}, int32_t{bytes.g}, int32_t{bytes.b},
                                    int32_t{bytes.a});
  return Support::Format("<color=#{0}>{1}</color>", hex, color.ToString());
}

}  // namespace ColorExtention
