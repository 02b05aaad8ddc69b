/*
 * Fills in and shows one reusable popup: Awake hides it and ties the OK button to hiding it, and
 * Show activates it again.
 */
#include "External/Services/Developerconsole/Runtime/PopupMessage.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "support/Exceptions.hpp"

namespace Quillon::Services::DevConsole {

Engine::Color PopupMessage::TitleColor(MessageStyle style) {
  switch (style) {
    case MessageStyle::Default: return {0, 0, 0, 1};
    case MessageStyle::Success: return {0, 1, 0, 1};
    case MessageStyle::Error: return {1, 0, 0, 1};
  }
  // Reached only by a number cast to the enum from outside 0 to 2.
  throw Support::ArgumentOutOfRangeException("style");
}

void PopupMessage::Awake() {
  gameObject()->SetActive(false);
  // A handle instead of a bare this, so a click after the popup's destruction does nothing.
  Engine::Handle<PopupMessage> self(this);
  _okButton->onClick().AddListener([self] {
    if (self) self->gameObject()->SetActive(false);
  });
}

void PopupMessage::Show(const std::string& title, const std::string& description, MessageStyle style) {
  // Looked up first because it can throw, before any text has changed.
  const Engine::Color color = TitleColor(style);
  _title->set_text(title);
  _title->set_color(color);
  _description->set_text(description);
  gameObject()->SetActive(true);
}

void PopupMessage::VisitFields(Engine::FieldVisitor& v) {
  v("_title", _title);
  v("_description", _description);
  v("_okButton", _okButton);
}

}  // namespace Quillon::Services::DevConsole
