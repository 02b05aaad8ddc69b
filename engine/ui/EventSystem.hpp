#pragma once
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.hpp"
#include "engine/core/Handle.hpp"
#include "engine/ui/PointerEventData.hpp"

namespace Engine {

// Raycasts the pointers in the input phase and dispatches pointer events. The first enabled one is
// current and does the work. Pointers: each touch (id = finger id), or the mouse (id −1) while there
// are no touches. Per pointer: enter and exit as the hovered object changes; down to the first down
// handler up the tree (that object, else the first click handler, becomes the press target);
// potential drag to the drag handler; begin drag once the pointer is pixelDragThreshold from where it
// pressed (this cancels the click); drag; on release up to the press target, click when released over
// that same click handler, drop on the object under the pointer and end drag after a drag. A pointer
// that goes while pressed (the mouse when touches take over) gets its up and end drag at once.
class EventSystem : public Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "Engine", typeName = "EventSystem";
  static constexpr float kMultiClickSeconds = 0.3f;

  // The first enabled event system; null when there is none.
  static EventSystem* current();

  int32_t pixelDragThreshold = 10;
  GameObject* currentSelectedGameObject() const { return selected_.get(); }
  void SetSelectedGameObject(GameObject* object);

  // The primary pointer (the first touch while touches exist, else the mouse) is over a UI object.
  bool IsPointerOverGameObject() const;
  bool IsPointerOverGameObject(int32_t pointerId) const;
  // Every raycaster's hits at the pointer's position, frontmost first.
  static std::vector<RaycastResult> RaycastAll(const PointerEventData& eventData);
  // The same into `results`, emptied first: no allocation once it has the room.
  static void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results);
  // The pointer's state between frames (its raycasts cleared); null for a pointer not seen.
  const PointerEventData* pointer(int32_t pointerId) const;

  // One frame of pointer processing (the input phase calls it on the current event system).
  void Process();

  void OnEnable() override;
  void OnDisable() override;

 private:
  // The data's objects are held by handle between frames (they may be destroyed meanwhile) and
  // given to handlers as raw pointers within one frame.
  struct Pointer {
    PointerEventData data;
    std::vector<Handle<GameObject>> hovered;
    Handle<GameObject> enter, press, rawPress, drag, lastPress;
    void Load();
    void Store();
  };

  void ProcessPointer(Pointer& pointer, bool pressed, bool released);
  void Press(Pointer& pointer, GameObject* over);
  void Release(Pointer& pointer, GameObject* over);
  void Drag(Pointer& pointer);
  void UpdateHover(Pointer& pointer, GameObject* over);
  Pointer& PointerFor(int32_t id);
  void SetHit(int32_t pointerId, GameObject* over);

  std::map<int32_t, Pointer> pointers_;
  // What each pointer was over in this frame's raycast, by pointer id (a few pointers: a flat list
  // keeps its room from frame to frame).
  std::vector<std::pair<int32_t, Handle<GameObject>>> hits_;
  std::vector<RaycastResult> raycastResults_;  // reused by each pointer's raycast
  Handle<GameObject> selected_;
};

}  // namespace Engine
