#pragma once
#include <cstdint>

#include "engine/input/TouchPhase.hpp"
#include "engine/maths/Vector2.hpp"

namespace Engine {

// One finger on the screen as listed for the current frame; positions in screen pixels, origin
// bottom-left. deltaPosition is the movement this frame (0 in the Began frame); deltaTime the seconds
// since the touch last moved or began.
struct Touch {
  int32_t fingerId = 0;
  Vector2 position;
  Vector2 deltaPosition;
  float deltaTime = 0;
  TouchPhase phase = TouchPhase::Began;
  int32_t tapCount = 1;
};

}  // namespace Engine
