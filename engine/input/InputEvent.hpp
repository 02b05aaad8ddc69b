#pragma once
#include <cstdint>

#include "engine/input/KeyCode.hpp"
#include "engine/maths/Vector2.hpp"
#include "engine/maths/Vector3.hpp"

namespace Engine {

// One event of an input source, applied in the input phase of the frame it belongs to.
struct InputEvent {
  enum class Kind : int32_t { Begin, Move, Hold, End, Cancel, MouseMove, MouseButton, Key, Gyro };

  Kind kind = Kind::Hold;
  int32_t finger = 0;  // touches; the button for MouseButton
  Vector2 position;    // Begin, Move, MouseMove
  bool down = false;   // MouseButton, Key
  KeyCode key = KeyCode::None;
  Vector3 rate;        // Gyro: the unbiased rotation rate in rad/s

  friend bool operator==(const InputEvent&, const InputEvent&) = default;
};

}  // namespace Engine
