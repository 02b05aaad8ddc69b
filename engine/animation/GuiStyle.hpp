#pragma once
#include <cstdint>

#include "engine/maths/Color.hpp"

namespace Engine {

// How an immediate-mode GUI label is written. A value type.
struct GuiStyle {
  int32_t fontSize = 0;  // 0: the default size
  Color textColor = Color::white;
};

}  // namespace Engine
