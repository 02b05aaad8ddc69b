/*
 * Visits the inherited button and text before the image, so a visitor receives all three
 * references.
 */
#include "External/Services/Utils/Runtime/Ui/UIButtonWithTextAndImage.hpp"

#include "engine/data/FieldVisitor.hpp"

namespace Quillon::Services::Utils::Ui {

void UIButtonWithTextAndImage::VisitFields(Engine::FieldVisitor& v) {
  UIButtonWithText::VisitFields(v);
  v("_image", _image);
}

}  // namespace Quillon::Services::Utils::Ui
