#pragma once
#include <cstdint>

#include "engine/maths/Vector2.hpp"
#include "engine/maths/Vector3.hpp"

namespace Engine {

class BaseRaycaster;
class GameObject;

// One hit of a raycaster, the frontmost first in a sorted list.
struct RaycastResult {
  GameObject* gameObject = nullptr;
  BaseRaycaster* module = nullptr;
  float distance = 0;
  int32_t index = 0;         // position in the sorted list
  int32_t depth = 0;         // draw order within the canvas (later drawn: larger)
  int32_t sortingOrder = 0;  // the canvas's
  Vector2 screenPosition;
  Vector3 worldPosition;

  bool isValid() const { return gameObject != nullptr; }
};

enum class InputButton : int32_t { Left, Right, Middle };

// The state of one pointer (a finger, or the mouse with id −1) as the event system sees it, passed
// to every handler. The GameObject pointers are valid within the dispatch.
struct PointerEventData {
  int32_t pointerId = 0;
  Vector2 position;
  Vector2 delta;
  Vector2 pressPosition;
  Vector2 scrollDelta;
  InputButton button = InputButton::Left;
  int32_t clickCount = 0;
  float clickTime = 0;
  GameObject* pointerEnter = nullptr;
  // The object that took the press (the first down handler up the tree, else a click handler).
  GameObject* pointerPress = nullptr;
  GameObject* rawPointerPress = nullptr;
  GameObject* pointerDrag = nullptr;
  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;
  bool dragging = false;
  bool eligibleForClick = false;
  bool useDragThreshold = true;
  // Set by a handler that consumed the event.
  bool used = false;

  void Use() { used = true; }
  bool IsPointerMoving() const { return delta.sqrMagnitude() > 0; }
};

}  // namespace Engine
