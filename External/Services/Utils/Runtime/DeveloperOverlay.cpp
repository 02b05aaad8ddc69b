/*
 * Builds the overlay text style from the current screen height; whole-number division turns 1000
 * pixels into size 33.
 */
#include "External/Services/Utils/Runtime/DeveloperOverlay.hpp"

#include "engine/input/Screen.hpp"

namespace Quillon::Services::Utils::DeveloperOverlay {

Engine::GuiStyle Style() {
  return Engine::GuiStyle{.fontSize = Engine::Screen::height() / 30, .textColor = Engine::Color(0, 0, 1, 1)};
}

}  // namespace Quillon::Services::Utils::DeveloperOverlay
