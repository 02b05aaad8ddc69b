#pragma once
#include <string_view>

#include "External/Services/Guielements/Runtime/GuiFilterElementBase.hpp"
#include "engine/core/Handle.hpp"
#include "engine/ui/Button.hpp"

// A dock whose button is interactable exactly while it is visible; without a button it does nothing.
class GuiButtonBaseDock : public GuiFilterElementBase {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "GuiButtonBaseDock";

  void SetVisible(bool visible) override;

  void VisitFields(Engine::FieldVisitor& v) override;

  Engine::Handle<Engine::Button> m_Button;

 protected:
  // The button's interactability, when there is a button.
  void SetInteractable(bool interactable);
};
