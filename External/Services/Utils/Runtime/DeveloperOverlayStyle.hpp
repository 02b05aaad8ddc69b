#pragma once
#include "engine/animation/GuiStyle.hpp"

namespace Quillon::Services::Utils {

// Opaque blue text at a thirtieth of the screen height (whole pixels), read at the call.
Engine::GuiStyle DeveloperOverlayStyle();

}  // namespace Quillon::Services::Utils
