#pragma once
#include <string>

#include "engine/maths/Color.hpp"

// Channel setters and the coloured text of a colour. Pure.
namespace ColorExtention {

Engine::Color WithAlpha(Engine::Color color, float value);
Engine::Color WithRed(Engine::Color color, float value);
Engine::Color WithGreen(Engine::Color color, float value);
Engine::Color WithBlue(Engine::Color color, float value);
// "<color=#RRGGBBAA>RGBA(r, g, b, a)</color>": the 8-bit channels in upper-case hex, then the colour's
// text with three decimals.
std::string ToStringWithHtmlTagsColoring(Engine::Color color);

}  // namespace ColorExtention
