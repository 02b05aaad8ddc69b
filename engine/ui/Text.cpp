/*
 * Hands a whole-number font size written by the visitor on to the base's float size.
 */
#include "engine/ui/Text.hpp"

#include "engine/data/FieldVisitor.hpp"

namespace Engine {

void Text::VisitFields(FieldVisitor& v) {
  TextGraphic::VisitFields(v);
  v("m_FontSize", storedFontSize_);
  if (storedFontSize_ != fontSize()) set_fontSize(storedFontSize_);
}

}  // namespace Engine
