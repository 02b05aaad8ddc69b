#pragma once
#include <string_view>

#include "engine/ui/TextGenerationSettings.hpp"
#include "engine/ui/TextLayout.hpp"

namespace Engine {

// Lays out visible text (rich-text tags already removed) in a box. A real font measurer can replace
// the core one (TextGenerator::SetMeasurer) without changing callers.
class ITextMeasurer {
 public:
  virtual ~ITextMeasurer() = default;
  virtual TextLayout Measure(std::u32string_view text, const TextGenerationSettings& settings) const = 0;
};

// Fixed advances: 0.5 × font size per code point (1.0 for wide CJK characters), lines of 1.2 × font
// size × line spacing, wrapping at spaces (inside a word that does not fit alone) when the
// horizontal overflow is wrap and the box has a width; "\n" breaks a line. With vertical truncation
// and a box height, lines that do not fit are dropped.
class CoreTextMeasurer final : public ITextMeasurer {
 public:
  static float Advance(char32_t c, float fontSize);
  static bool IsWide(char32_t c);
  TextLayout Measure(std::u32string_view text, const TextGenerationSettings& settings) const override;
};

}  // namespace Engine
