#pragma once
#include <string_view>

#include "engine/core/Behaviour.hpp"
#include "engine/core/Handle.hpp"

// The docks of the shell's GUI elements, on the root of the template "GuiElementsManager". Main thread only.
class GuiElementsManager : public Engine::Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "GuiElementsManager";
};
