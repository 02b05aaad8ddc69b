/*
 * Parses the markup and measures the visible text, either keeping both results or returning a
 * single size. The measurer is looked up at each call, so a replacement affects later calls and
 * leaves layouts already made as they are.
 */
#include "engine/ui/TextGenerator.hpp"

#include "engine/context/PerEngine.hpp"

namespace Engine {

namespace {
PerEngine<std::shared_ptr<const ITextMeasurer>> replaced;
}  // namespace

const ITextMeasurer& TextGenerator::measurer() {
  static const CoreTextMeasurer core;
  const auto& own = replaced.Get();
  // Do not hold on to this reference, as SetMeasurer lets go of the measurer it replaces.
  return own ? *own : core;
}

void TextGenerator::SetMeasurer(std::shared_ptr<const ITextMeasurer> measurer) { replaced.Get() = std::move(measurer); }

float TextGenerator::GetPreferredWidth(std::string_view text, const TextGenerationSettings& settings) {
  TextGenerationSettings unbounded = settings;
  unbounded.generationExtents = Vector2::zero;
  return measurer().Measure(TextMarkup::Parse(text, settings.richText).visible, unbounded).width;
}

float TextGenerator::GetPreferredHeight(std::string_view text, const TextGenerationSettings& settings) {
  TextGenerationSettings open = settings;
  // The width stays, so lines still wrap at it.
  open.generationExtents.y = 0;
  return measurer().Measure(TextMarkup::Parse(text, settings.richText).visible, open).height;
}

void TextGenerator::Populate(std::string_view text, const TextGenerationSettings& settings) {
  // Both members come from the same parse, which keeps link ranges and laid-out characters in
  // step.
  markup_ = TextMarkup::Parse(text, settings.richText);
  layout_ = measurer().Measure(markup_.visible, settings);
}

}  // namespace Engine
