#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/input/Gyroscope.hpp"
#include "engine/input/KeyCode.hpp"
#include "engine/input/Touch.hpp"
#include "engine/maths/Vector3.hpp"

// The current World's input as of this frame's input phase (engine/input/InputSystem.hpp).
// Touches are in begin order, the newest last; an ended or cancelled touch is listed for one frame.
// The pointer and mouse button 0 follow the primary (first) touch while touches exist, else the mouse.
namespace Engine::Input {

int32_t touchCount();
// Throws OutOfRangeError outside [0, touchCount()).
Touch GetTouch(int32_t index);
const std::vector<Touch>& touches();
// Keeps its last value when nothing moves.
Vector3 mousePosition();
bool GetMouseButton(int32_t button);
bool GetMouseButtonDown(int32_t button);
bool GetMouseButtonUp(int32_t button);
// "Mouse X" and "Mouse Y": this frame's pointer movement in pixels × 0.1; other names read 0 and warn
// once.
float GetAxis(const std::string& name);
bool GetKey(KeyCode code);
// True in exactly the frame the key went down (no repeat).
bool GetKeyDown(KeyCode code);
bool GetKeyUp(KeyCode code);
Gyroscope& gyro();
bool touchSupported();
bool multiTouchEnabled();
void set_multiTouchEnabled(bool value);

}  // namespace Engine::Input
