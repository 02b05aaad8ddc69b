#pragma once
#include <memory>
#include <string_view>

#include "engine/ui/ITextMeasurer.hpp"
#include "engine/ui/TextMarkup.hpp"

namespace Engine {

// Lays out text with the current World's measurer (the core fixed-advance one unless replaced).
class TextGenerator {
 public:
  static const ITextMeasurer& measurer();
  // Replaces the measurer for the current World; null restores the core one.
  static void SetMeasurer(std::shared_ptr<const ITextMeasurer> measurer);

  // The width of the widest line in a zero-sized area (no wrapping).
  static float GetPreferredWidth(std::string_view text, const TextGenerationSettings& settings);
  // The height of all lines, wrapped at the settings' width.
  static float GetPreferredHeight(std::string_view text, const TextGenerationSettings& settings);

  // Lays the text out and keeps the result.
  void Populate(std::string_view text, const TextGenerationSettings& settings);
  const TextLayout& layout() const { return layout_; }
  const TextMarkup& markup() const { return markup_; }
  int32_t characterCount() const { return static_cast<int32_t>(layout_.characters.size()); }
  int32_t lineCount() const { return static_cast<int32_t>(layout_.lines.size()); }

 private:
  TextMarkup markup_;
  TextLayout layout_;
};

}  // namespace Engine
