/*
 * Measures the text anew in each LateUpdate and hands the capped width to the layout element, so
 * changes of text or font settings need no notification.
 */
#include "External/Services/Utils/Runtime/Ui/MaxWidthLayoutElement.hpp"

#include <algorithm>

#include "engine/data/FieldVisitor.hpp"
#include "engine/ui/LayoutElement.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/TextGenerator.hpp"

void MaxWidthLayoutElement::LateUpdate() {
  Engine::Text& text = *_text;
  float natural = Engine::TextGenerator::GetPreferredWidth(text.text(), text.GetGenerationSettings(Engine::Vector2::zero)) /
                  text.pixelsPerUnit();
  // With a cap of 620, a natural width of 500 stays 500 and 900 becomes 620.
  _layoutElement->set_preferredWidth(std::min(natural, _maxWidth));
}

void MaxWidthLayoutElement::VisitFields(Engine::FieldVisitor& v) {
  v("_layoutElement", _layoutElement);
  v("_text", _text);
  v("_maxWidth", _maxWidth);
}
