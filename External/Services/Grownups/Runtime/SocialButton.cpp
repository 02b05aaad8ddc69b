/*
 * Forwards button clicks to OnButtonClick through one stored listener, so that OnDisable removes
 * the very listener OnEnable added.
 */
#include "External/Services/Grownups/Runtime/SocialButton.hpp"

#include "engine/data/FieldVisitor.hpp"

SocialButton::SocialButton() : onClick_([this] { OnButtonClick.Invoke(); }) {}

void SocialButton::OnEnable() {
  if (button) button->onClick().AddListener(onClick_);
}

void SocialButton::OnDisable() {
  if (button) button->onClick().RemoveListener(onClick_);
}

void SocialButton::VisitFields(Engine::FieldVisitor& v) {
  v("link", link);
  v("button", button);
}
