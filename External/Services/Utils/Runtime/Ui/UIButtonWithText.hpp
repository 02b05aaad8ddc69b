#pragma once
#include <string_view>

#include "External/Services/Utils/Runtime/Ui/UIButton.hpp"
#include "engine/core/Behaviour.hpp"
#include "engine/core/Handle.hpp"
#include "engine/ui/RichTextLabel.hpp"

namespace Quillon::Services::Utils::Ui {

// Pairs a button with its label so that code reaches both together; no behaviour of its own.
class UIButtonWithText : public Engine::Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "Quillon.Services.Utils.Ui", typeName = "UIButtonWithText";

  const Engine::Handle<UIButton>& button() const { return _button; }
  const Engine::Handle<Engine::RichTextLabel>& text() const { return _text; }

  void VisitFields(Engine::FieldVisitor& v) override;

  // Stored references set in the editor.
  Engine::Handle<UIButton> _button;
  Engine::Handle<Engine::RichTextLabel> _text;
};

}  // namespace Quillon::Services::Utils::Ui
