#include "engine/ui/Text.hpp"

#include "engine/data/FieldVisitor.hpp"

namespace Engine {

void Text::VisitFields(FieldVisitor& v) {
  TextGraphic::VisitFields(v);
  int32_t size = fontSize();
  v("m_FontSize", size);
  if (size != fontSize()) set_fontSize(size);
}

}  // namespace Engine
