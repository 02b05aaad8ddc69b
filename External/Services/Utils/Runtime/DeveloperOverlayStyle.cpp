/*
 * Computes the same style as DeveloperOverlay::Style, so a change to one must be repeated in the
 * other to keep them alike.
 */
#include "External/Services/Utils/Runtime/DeveloperOverlayStyle.hpp"

#include "engine/input/Screen.hpp"

namespace Quillon::Services::Utils {

Engine::GuiStyle DeveloperOverlayStyle() {
  return Engine::GuiStyle{.fontSize = Engine::Screen::height() / 30, .textColor = Engine::Color(0, 0, 1, 1)};
}

}  // namespace Quillon::Services::Utils
