#pragma once
#include <string_view>

#include "engine/core/Behaviour.hpp"

// A HUD element that GuiElementsManager refreshes when an owner claims or releases a key.
class GuiElementBase : public Engine::Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "GuiElementBase";

  // Brings the element in line with the registry; nothing here.
  virtual void Refresh() {}
};
