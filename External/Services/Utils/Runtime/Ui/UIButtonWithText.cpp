/*
 * Hands both stored references to the engine's field visitor, each under its member's own name.
 */
#include "External/Services/Utils/Runtime/Ui/UIButtonWithText.hpp"

#include "engine/data/FieldVisitor.hpp"

namespace Quillon::Services::Utils::Ui {

void UIButtonWithText::VisitFields(Engine::FieldVisitor& v) {
  v("_button", _button);
  v("_text", _text);
}

}  // namespace Quillon::Services::Utils::Ui
