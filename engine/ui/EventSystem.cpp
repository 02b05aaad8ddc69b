/*
 * Turns the frame's mouse or touch state into pointer events on game objects. The first enabled
 * event system runs Process, which retires pointers that have gone and sends each live one through
 * ProcessPointer: raycast, hover, press, then drag or release. A Pointer keeps its targets in
 * handles between frames; Load turns them into the raw pointers that handlers see and Store puts
 * them back, so a target destroyed in between reads as null. Id -1 is the mouse, and touches use
 * their finger id.
 */
#include "engine/ui/EventSystem.hpp"

#include <algorithm>

#include "engine/context/PerEngine.hpp"
#include "engine/core/Spares.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/World.hpp"
#include "engine/input/InputSystem.hpp"
#include "engine/ui/BaseRaycaster.hpp"
#include "engine/ui/EventHandlers.hpp"
#include "engine/ui/ExecuteEvents.hpp"

namespace Engine {

namespace {

using namespace ExecuteEvents;

// The enabled event systems of the World, and the input-phase hook that runs the current one.
struct EventSystems {
  EventSystems() {
    World::current().AddFramePoint(FramePoint::EventSystem, [this] {
      // Only the front system runs; the others take over in turn when it is disabled.
      if (!list.empty()) list.front()->Process();
    });
  }
  std::vector<EventSystem*> list;
};
PerEngine<EventSystems> systems;
// The raycasters a raycast walks, copied so that a raycaster enabled or disabled meanwhile is safe.
PerEngine<SpareVectors<BaseRaycaster*>> raycasterSnapshots;
PerEngine<SpareVectors<Touch>> touchSnapshots;

GameObject* ParentObject(GameObject* g) {
  Transform* parent = g->transform()->parent();
  return parent ? parent->gameObject() : nullptr;
}

bool IsAncestorOrSelf(GameObject* ancestor, GameObject* g) {
  for (; g; g = ParentObject(g))
    if (g == ancestor) return true;
  return false;
}

// Stable, in place and without the scratch buffer std::stable_sort allocates: a binary insertion
// sort, for the few hits under one pointer.
template <class Less>
void StableSortInPlace(std::vector<RaycastResult>& items, Less less) {
  // Items before next are already sorted. upper_bound finds the place behind equal items, which
  // keeps ties in order, and rotate moves the item there: 1, 3, 2 becomes 1, 2, 3.
  for (auto next = items.begin(); next != items.end(); ++next) {
    auto at = std::upper_bound(items.begin(), next, *next, less);
    std::rotate(at, next, next + 1);
  }
}

}  // namespace

// Must run before events are sent for a pointer, since the handlers and the methods below read the
// raw targets in data.
void EventSystem::Pointer::Load() {
  data.pointerEnter = enter.get();
  data.pointerPress = press.get();
  data.rawPointerPress = rawPress.get();
  data.pointerDrag = drag.get();
  std::erase_if(hovered, [](const Handle<GameObject>& h) { return !h.alive(); });
}

void EventSystem::Pointer::Store() {
  enter = data.pointerEnter;
  press = data.pointerPress;
  rawPress = data.rawPointerPress;
  drag = data.pointerDrag;
  // The raycasts last only for the frame in which they were made, so a caller that needs the hit
  // must read it before Store.
  data.pointerCurrentRaycast = {};
  data.pointerPressRaycast = {};
}

EventSystem* EventSystem::current() {
  auto& list = systems.Get().list;
  return list.empty() ? nullptr : list.front();
}

void EventSystem::SetSelectedGameObject(GameObject* object) { selected_ = object; }

bool EventSystem::IsPointerOverGameObject() const {
  const auto& touches = InputSystem::Current().touches();
  // Without an id, the first touch is meant if there is one, otherwise the mouse.
  return IsPointerOverGameObject(touches.empty() ? -1 : touches.front().fingerId);
}

bool EventSystem::IsPointerOverGameObject(int32_t pointerId) const {
  auto found = std::find_if(hits_.begin(), hits_.end(), [pointerId](const auto& hit) { return hit.first == pointerId; });
  // Answers from the last Process; an object destroyed since then no longer counts as hit.
  return found != hits_.end() && found->second.alive();
}

const PointerEventData* EventSystem::pointer(int32_t pointerId) const {
  auto found = pointers_.find(pointerId);
  return found == pointers_.end() ? nullptr : &found->second.data;
}

std::vector<RaycastResult> EventSystem::RaycastAll(const PointerEventData& eventData) {
  std::vector<RaycastResult> results;
  RaycastAll(eventData, results);
  return results;
}

void EventSystem::RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
  results.clear();
  auto snapshot = raycasterSnapshots->Take();
  snapshot.items().assign(BaseRaycaster::all().begin(), BaseRaycaster::all().end());
  // Checked again for each raycaster, because an earlier one may have disabled it after the copy
  // was taken.
  for (BaseRaycaster* raycaster : snapshot.items())
    if (raycaster->alive() && raycaster->isActiveAndEnabled()) raycaster->Raycast(eventData, results);
  StableSortInPlace(results, BaseRaycaster::Compare);
  // Numbered after sorting, so index 0 is the frontmost hit over all raycasters.
  for (size_t i = 0; i < results.size(); ++i) results[i].index = static_cast<int32_t>(i);
}

void EventSystem::SetHit(int32_t pointerId, GameObject* over) {
  for (auto& [id, hit] : hits_)
    if (id == pointerId) {
      hit = over;
      return;
    }
  hits_.emplace_back(pointerId, over);
}

EventSystem::Pointer& EventSystem::PointerFor(int32_t id) {
  auto [it, made] = pointers_.try_emplace(id);
  if (made) it->second.data.pointerId = id;
  return it->second;
}

void EventSystem::Process() {
  InputSystem& input = InputSystem::Current();
  const auto& touches = input.touches();
  hits_.clear();
  auto live = [&touches](int32_t fingerId) {
    return std::any_of(touches.begin(), touches.end(), [fingerId](const Touch& t) { return t.fingerId == fingerId; });
  };
  // Pointers of touches that are gone leave, and the mouse leaves while fingers are down. A pointer
  // that leaves still pressed is released where it was, over nothing: its press target gets its up
  // and its drag ends, without a click or a drop.
  for (auto it = pointers_.begin(); it != pointers_.end();) {
    bool gone = it->first == -1 ? !touches.empty() : !live(it->first);
    if (gone) {
      // The targets are still in handles at this point; Release and UpdateHover work on the raw
      // pointers.
      it->second.Load();
      Release(it->second, nullptr);
      UpdateHover(it->second, nullptr);
    }
    it = gone ? pointers_.erase(it) : std::next(it);
  }
  if (touches.empty()) {
    Pointer& mouse = PointerFor(-1);
    // Taken before the position is overwritten, as it is the difference from the last frame.
    mouse.data.delta = input.rawMousePosition() - mouse.data.position;
    mouse.data.position = input.rawMousePosition();
    ProcessPointer(mouse, input.rawMouseButtonDown(0), input.rawMouseButtonUp(0));
    SetHit(-1, mouse.data.pointerCurrentRaycast.gameObject);
    mouse.Store();
    return;
  }
  // A copy: handlers may change the input's touches.
  auto snapshot = touchSnapshots->Take();
  snapshot.items().assign(touches.begin(), touches.end());
  for (const Touch& touch : snapshot.items()) {
    Pointer& p = PointerFor(touch.fingerId);
    // A finger that has just landed has no earlier position to compare with, so it starts without
    // movement.
    p.data.delta = touch.phase == TouchPhase::Began ? Vector2::zero : touch.position - p.data.position;
    p.data.position = touch.position;
    bool released = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
    ProcessPointer(p, touch.phase == TouchPhase::Began, released);
    // A lifted finger hovers over nothing, unlike a mouse after its button goes up. The hit is
    // still recorded below, so IsPointerOverGameObject holds for the frame of the release.
    if (released) UpdateHover(p, nullptr);
    SetHit(touch.fingerId, p.data.pointerCurrentRaycast.gameObject);
    p.Store();
  }
}

void EventSystem::ProcessPointer(Pointer& pointer, bool pressed, bool released) {
  PointerEventData& data = pointer.data;
  pointer.Load();
  data.button = InputButton::Left;
  data.scrollDelta = Vector2::zero;
  data.used = false;
  RaycastAll(data, raycastResults_);
  data.pointerCurrentRaycast = raycastResults_.empty() ? RaycastResult{} : raycastResults_.front();
  GameObject* over = data.pointerCurrentRaycast.gameObject;
  // Hover comes first, so an object gets its enter before its down. Press and release can both
  // happen in one frame, and in this order they still make a click.
  UpdateHover(pointer, over);
  if (pressed) Press(pointer, over);
  if (!released) Drag(pointer);
  if (released) Release(pointer, over);
}



void EventSystem::Press(Pointer& pointer, GameObject* over) {
  PointerEventData& data = pointer.data;
  data.eligibleForClick = true;
  data.delta = Vector2::zero;
  data.dragging = false;
  data.useDragThreshold = true;
  data.pressPosition = data.position;
  data.pointerPressRaycast = data.pointerCurrentRaycast;
  // The object whose handler took the press becomes the press target. If none did, the nearest
  // click handler stands in, so an object that handles only clicks can still be pressed and
  // clicked.
  GameObject* press = ExecuteHierarchy<IPointerDownHandler>(over, data, &IPointerDownHandler::OnPointerDown);
  if (!press) press = GetEventHandler<IPointerClickHandler>(over);
  float now = Time::unscaledTime();
  // Compares with the previous press, so it must run before clickTime and lastPress are updated.
  // Three quick presses on one object count 1, 2, 3; a slow one or another object starts again at
  // 1.
  bool again = press && pointer.lastPress.get() == press && now - data.clickTime < kMultiClickSeconds;
  data.clickCount = again ? data.clickCount + 1 : 1;
  data.clickTime = now;
  pointer.lastPress = press;
  data.pointerPress = press;
  data.rawPointerPress = over;
  // The drag target is chosen at the press and stays the same wherever the pointer moves
  // afterwards.
  data.pointerDrag = GetEventHandler<IDragHandler>(over);
  if (data.pointerDrag)
    Execute<IInitializePotentialDragHandler>(data.pointerDrag, data, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
}

void EventSystem::Release(Pointer& pointer, GameObject* over) {
  PointerEventData& data = pointer.data;
  Execute<IPointerUpHandler>(data.pointerPress, data, &IPointerUpHandler::OnPointerUp);
  GameObject* clickHandler = GetEventHandler<IPointerClickHandler>(over);
  // A click needs the release to find the same handler as the press: pressing a button's label and
  // releasing over its icon both lead to the button. A drag that has begun has already cleared
  // eligibleForClick, so it ends in a drop instead.
  if (data.pointerPress && data.pointerPress == clickHandler && data.eligibleForClick)
    Execute<IPointerClickHandler>(data.pointerPress, data, &IPointerClickHandler::OnPointerClick);
  else if (data.pointerDrag && data.dragging)
    ExecuteHierarchy<IDropHandler>(over, data, &IDropHandler::OnDrop);
  data.eligibleForClick = false;
  data.pointerPress = data.rawPointerPress = nullptr;
  // The drop has been sent by now, and pointerDrag and dragging are cleared only afterwards, so
  // OnEndDrag still sees the drag as running.
  if (data.pointerDrag && data.dragging) Execute<IEndDragHandler>(data.pointerDrag, data, &IEndDragHandler::OnEndDrag);
  data.dragging = false;
  data.pointerDrag = nullptr;
}

void EventSystem::Drag(Pointer& pointer) {
  PointerEventData& data = pointer.data;
  if (!data.pointerDrag || !data.IsPointerMoving()) return;
  if (!data.dragging) {
    auto threshold = static_cast<float>(pixelDragThreshold);
    // Compares squares to avoid a root: with a threshold of 10, a move of (6, 8) gives 36 + 64 =
    // 100 and starts the drag.
    bool far = (data.pressPosition - data.position).sqrMagnitude() >= threshold * threshold;
    // A handler can clear useDragThreshold in OnInitializePotentialDrag, and the drag then begins
    // with the first movement.
    if (data.useDragThreshold && !far) return;
    Execute<IBeginDragHandler>(data.pointerDrag, data, &IBeginDragHandler::OnBeginDrag);
    data.dragging = true;
    data.eligibleForClick = false;
  }
  // When a drag takes over from another pressed object, such as a button inside a scrolling list,
  // that object gets its up now. Clearing it keeps Release from sending a second one.
  if (data.pointerPress && data.pointerPress != data.pointerDrag) {
    Execute<IPointerUpHandler>(data.pointerPress, data, &IPointerUpHandler::OnPointerUp);
    data.pointerPress = data.rawPointerPress = nullptr;
  }
  Execute<IDragHandler>(data.pointerDrag, data, &IDragHandler::OnDrag);
}

void EventSystem::UpdateHover(Pointer& pointer, GameObject* over) {
  PointerEventData& data = pointer.data;
  GameObject* previous = data.pointerEnter;
  // With no old or no new object there is no shared ancestor to keep, so everything still hovered
  // is exited. If the old object was destroyed, its surviving ancestors leave here and are entered
  // again below if they contain the new one.
  if (!over || !previous) {
    // Walked from a list of its own (the handlers run meanwhile), then handed back emptied with its room.
    std::vector<Handle<GameObject>> leaving;
    leaving.swap(pointer.hovered);
    for (const auto& hovered : leaving)
      Execute<IPointerExitHandler>(hovered.get(), data, &IPointerExitHandler::OnPointerExit);
    leaving.clear();
    pointer.hovered.clear();
    pointer.hovered.swap(leaving);
    data.pointerEnter = nullptr;
    previous = nullptr;
    if (!over) return;
  }
  if (previous == over) return;
  // The nearest ancestor shared by both objects, which stays hovered. Going from A/B/C to A/D, C
  // and B are exited and D is entered, while A gets neither event.
  GameObject* common = nullptr;
  for (GameObject* g = previous; g && !common; g = ParentObject(g))
    if (IsAncestorOrSelf(g, over)) common = g;
  for (GameObject* g = previous; g && g != common; g = ParentObject(g)) {
    Execute<IPointerExitHandler>(g, data, &IPointerExitHandler::OnPointerExit);
    std::erase_if(pointer.hovered, [g](const Handle<GameObject>& h) { return h.get() == g; });
  }
  // Set between the two loops, so exit handlers still see the old object and enter handlers the
  // new one.
  data.pointerEnter = over;
  for (GameObject* g = over; g && g != common; g = ParentObject(g)) {
    Execute<IPointerEnterHandler>(g, data, &IPointerEnterHandler::OnPointerEnter);
    pointer.hovered.push_back(g);
  }
}

void EventSystem::OnEnable() {
  auto& list = systems.Get().list;
  // Appending keeps the enable order, which decides which system is current; the search keeps a
  // system from being listed twice.
  if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
}

void EventSystem::OnDisable() {
  std::erase(systems.Get().list, this);
  pointers_.clear();
  hits_.clear();
}

}  // namespace Engine
