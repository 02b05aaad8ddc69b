/*
 * Gives game code plain functions for reading input, with no state of their own. Each call looks
 * up the current InputSystem again and forwards to it, so the answers follow whichever one is
 * current at that moment.
 */
#include "engine/input/Input.hpp"

#include "engine/core/Errors.hpp"
#include "engine/input/InputSystem.hpp"

namespace Engine::Input {

int32_t touchCount() { return static_cast<int32_t>(InputSystem::Current().touches().size()); }

Touch GetTouch(int32_t index) {
  const auto& list = InputSystem::Current().touches();
  // The signed index is tested before the cast, which would turn -1 into a huge position. With 2
  // touches, 0 and 1 pass and 2 throws.
  if (index < 0 || index >= static_cast<int32_t>(list.size())) throw OutOfRangeError("index", "Touch index out of bounds");
  return list[static_cast<size_t>(index)];
}

// This is a reference and not a copy, so a caller that needs the touches later must copy them.
const std::vector<Touch>& touches() { return InputSystem::Current().touches(); }
Vector3 mousePosition() { return InputSystem::Current().mousePosition(); }
bool GetMouseButton(int32_t button) { return InputSystem::Current().GetMouseButton(button); }
bool GetMouseButtonDown(int32_t button) { return InputSystem::Current().GetMouseButtonDown(button); }
bool GetMouseButtonUp(int32_t button) { return InputSystem::Current().GetMouseButtonUp(button); }
float GetAxis(const std::string& name) { return InputSystem::Current().GetAxis(name); }
bool GetKey(KeyCode code) { return InputSystem::Current().GetKey(code); }
bool GetKeyDown(KeyCode code) { return InputSystem::Current().GetKeyDown(code); }
bool GetKeyUp(KeyCode code) { return InputSystem::Current().GetKeyUp(code); }
Gyroscope& gyro() { return InputSystem::Current().gyro(); }
bool touchSupported() { return InputSystem::Current().touchSupported; }
bool multiTouchEnabled() { return InputSystem::Current().multiTouchEnabled; }
// The setting is written straight into the current InputSystem.
void set_multiTouchEnabled(bool value) { InputSystem::Current().multiTouchEnabled = value; }

}  // namespace Engine::Input
