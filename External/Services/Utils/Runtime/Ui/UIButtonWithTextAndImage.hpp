#pragma once
#include <string_view>

#include "External/Services/Utils/Runtime/Ui/UIButtonWithText.hpp"
#include "engine/core/Handle.hpp"
#include "engine/ui/Image.hpp"

namespace Quillon::Services::Utils::Ui {

// Pairs a button with its label and image; no behaviour of its own.
class UIButtonWithTextAndImage : public UIButtonWithText {
 public:
  static constexpr std::string_view typeNamespace = "Quillon.Services.Utils.Ui", typeName = "UIButtonWithTextAndImage";

  const Engine::Handle<Engine::Image>& image() const { return _image; }

  void VisitFields(Engine::FieldVisitor& v) override;

  // Stored reference set in the editor.
  Engine::Handle<Engine::Image> _image;
};

}  // namespace Quillon::Services::Utils::Ui
