/*
 * Lists the text's fields for a visitor, under fixed names and in a fixed order.
 */
#include "engine/render/Text3D.hpp"

#include "engine/data/FieldVisitor.hpp"

namespace Engine {

void Text3D::VisitFields(FieldVisitor& v) {
  v.Field("m_Text", text_);
  v.Field("m_FontSize", fontSize_);
  v.Field("m_CharacterSize", characterSize_);
  v.Field("m_Color", color_);
  v.Field("m_Anchor", anchor_);
}

}  // namespace Engine
