/*
 * Turns one frame's input events into the state that game code polls: touches, a pointer, mouse
 * buttons, keys and the gyro rate. The World's input phase takes events from the source and passes
 * them to ApplyFrame, which ages the previous frame's state in BeginFrame, applies the events in
 * order, then rebuilds touches_ and the pointer from states_. Queries read those results, so they
 * hold still until the next ApplyFrame. The first listed touch stands in for mouse button 0 and
 * drives the pointer, while the raw mouse queries ignore touches.
 */
#include "engine/input/InputSystem.hpp"

#include <algorithm>

#include "engine/console/Console.hpp"
#include "engine/context/PerEngine.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/World.hpp"

namespace Engine {

namespace {
PerEngine<InputSystem> current;

bool IsOver(TouchPhase phase) { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }

std::string FingerText(int32_t finger) { return "finger " + std::to_string(finger); }
}  // namespace

InputSystem& InputSystem::Current() { return current.Get(); }

InputSystem::InputSystem() {
  World& world = World::current();
  source_ = world.config().input;
  // The callback holds a bare this pointer, so the object must stay at its address for as long as
  // the World runs its frame points.
  world.AddFramePoint(FramePoint::Input, [this] {
    frameEvents_.clear();
    // source_ is looked up anew each frame, so a source given to SetSource serves from the next
    // input phase. With a null source ApplyFrame still runs on an empty list, which lets phases
    // and down/up flags move on.
    if (source_) source_->TakeEventsForFrame(Time::frameCount(), frameEvents_);
    ApplyFrame(frameEvents_);
  });
}

bool InputSystem::GetMouseButton(int32_t button) const {
  // A listed touch hides the real button 0, even in the frame it ends: there this reads false and
  // GetMouseButtonUp reads true. Other buttons come from the mouse.
  if (button == 0 && primary()) return !IsOver(primary()->phase);
  return rawMouseButton(button);
}

bool InputSystem::GetMouseButtonDown(int32_t button) const {
  if (button == 0 && primary()) return primary()->phase == TouchPhase::Began;
  return rawMouseButtonDown(button);
}

bool InputSystem::GetMouseButtonUp(int32_t button) const {
  if (button == 0 && primary()) return IsOver(primary()->phase);
  return rawMouseButtonUp(button);
}

bool InputSystem::rawMouseButton(int32_t button) const {
  // The range test comes before the cast, since a negative number would turn into a huge index. An
  // unknown button reads false.
  return button >= 0 && button < 3 && buttons_[static_cast<size_t>(button)].held;
}
bool InputSystem::rawMouseButtonDown(int32_t button) const {
  return button >= 0 && button < 3 && buttons_[static_cast<size_t>(button)].down;
}
bool InputSystem::rawMouseButtonUp(int32_t button) const {
  return button >= 0 && button < 3 && buttons_[static_cast<size_t>(button)].up;
}

float InputSystem::GetAxis(const std::string& name) {
  // The delta is in pixels: a move of 20 reads as 20 * 0.1 = 2.
  if (name == "Mouse X") return pointerDelta_.x * kAxisSensitivity;
  if (name == "Mouse Y") return pointerDelta_.y * kAxisSensitivity;
  // insert reports true only for a name not seen before, which limits the warning to one per axis
  // name.
  if (warnedAxes_.insert(name).second)
    Console::Warning("Input axis \"" + name + "\" is not set up; it reads 0.");
  return 0;
}

void InputSystem::ApplyFrame(const std::vector<InputEvent>& events) {
  BeginFrame();
  for (const InputEvent& event : events) Apply(event);
  // touches_ must be refilled before primary() is asked, because primary() points into it.
  touches_.clear();
  for (const TouchState& state : states_) touches_.push_back(state.touch);
  if (const Touch* first = primary()) {
    pointerDelta_ = first->deltaPosition;
    pointer_ = Vector3(first->position.x, first->position.y, 0);
  } else {
    // Without touches the delta is the mouse's net movement over the frame. pointer_ follows only
    // when that is not zero, so after a touch ends the pointer rests where the touch was until the
    // mouse moves.
    pointerDelta_ = mouse_ - mouseAtFrameStart_;
    if (pointerDelta_ != Vector2::zero) pointer_ = Vector3(mouse_.x, mouse_.y, 0);
  }
}

void InputSystem::BeginFrame() {
  // Touches that ended last frame have been seen once and go now. This must precede the loop
  // below: a touch given its delayed end there would otherwise be erased before any query saw it.
  std::erase_if(states_, [](const TouchState& s) { return IsOver(s.touch.phase); });
  for (TouchState& state : states_) {
    state.touch.deltaPosition = Vector2::zero;
    if (state.endNextFrame) {
      state.touch.phase = *state.endNextFrame;
      state.endNextFrame.reset();
    } else {
      state.touch.phase = TouchPhase::Stationary;
    }
    // A delayed end becomes the last tap here, since EndTouch returned early without recording it.
    if (IsOver(state.touch.phase)) lastTap_ = {state.touch.position, Time::unscaledTime(), state.touch.tapCount};
  }
  mouseAtFrameStart_ = mouse_;
  for (Button& b : buttons_) b.down = b.up = false;
  keysDown_.clear();
  keysUp_.clear();
}

void InputSystem::Apply(const InputEvent& event) {
  using Kind = InputEvent::Kind;
  switch (event.kind) {
    case Kind::Begin:
      BeginTouch(event.finger, event.position);
      break;
    case Kind::Move:
      if (TouchState* s = Find(event.finger)) {
        // A touch that began this frame keeps Began and a zero delta, so the press is not hidden
        // by a move; only its position is updated.
        if (s->touch.phase != TouchPhase::Began) {
          // Moves add up within a frame: from x 0 to 3 and then to 5 gives 3 + 2 = 5.
          s->touch.deltaPosition += event.position - s->touch.position;
          s->touch.phase = TouchPhase::Moved;
          s->touch.deltaTime = Time::unscaledTime() - s->lastChange;
          s->lastChange = Time::unscaledTime();
        }
        s->touch.position = event.position;
      }
      break;
    case Kind::Hold:
      // BeginFrame has already set Stationary, so the call serves only for its warning when the
      // finger is not down.
      Find(event.finger);
      break;
    case Kind::End:
    case Kind::Cancel:
      EndTouch(event);
      break;
    case Kind::MouseMove:
      mouse_ = event.position;
      break;
    case Kind::MouseButton:
      // For mouse buttons the event's finger field carries the button number.
      SetButton(event.finger, event.down);
      break;
    case Kind::Key:
      SetKey(event.key, event.down);
      break;
    case Kind::Gyro:
      gyro_.set_rotationRateUnbiased(event.rate);
      break;
  }
}

void InputSystem::BeginTouch(int32_t finger, Vector2 position) {
  auto same = std::find_if(states_.begin(), states_.end(), [&](const TouchState& s) { return s.touch.fingerId == finger; });
  // A touch waiting for its delayed end still has phase Began, so a second begin of that finger in
  // the same frame is refused here too.
  if (same != states_.end() && !IsOver(same->touch.phase)) {
    Console::Warning("Input: " + FingerText(finger) + " began while already down; the event is ignored.");
    return;
  }
  if (!multiTouchEnabled && std::any_of(states_.begin(), states_.end(), [](const TouchState& s) { return !IsOver(s.touch.phase); }))
    return;
  // An ended touch still listed this frame makes room for the finger's new touch.
  if (same != states_.end()) states_.erase(same);
  float now = Time::unscaledTime();
  // A negative endTime means no tap yet. If a first tap ended at 1.0 s and this touch begins at
  // 1.3 s and 10 pixels away, 0.3 <= 0.5 and 10 <= 50 hold, and tapCount becomes 2.
  bool again = lastTap_.endTime >= 0 && now - lastTap_.endTime <= kMultiTapSeconds &&
               Vector2::Distance(lastTap_.position, position) <= kMultiTapPixels;
  TouchState state;
  state.touch = {finger, position, Vector2::zero, 0, TouchPhase::Began, again ? lastTap_.tapCount + 1 : 1};
  state.lastChange = now;
  states_.push_back(state);
}

// Gives the finger's live touch, or null after a warning. A touch with a delayed end counts as up,
// so later events for it in that frame are dropped. The pointer goes into states_ and is void once
// an element is added or erased.
InputSystem::TouchState* InputSystem::Find(int32_t finger) {
  for (TouchState& state : states_)
    if (state.touch.fingerId == finger && !IsOver(state.touch.phase) && !state.endNextFrame) return &state;
  Console::Warning("Input: " + FingerText(finger) + " is not down; the event is ignored.");
  return nullptr;
}

void InputSystem::EndTouch(const InputEvent& event) {
  TouchState* s = Find(event.finger);
  if (!s) return;
  TouchPhase end = event.kind == InputEvent::Kind::End ? TouchPhase::Ended : TouchPhase::Canceled;
  // Ending at once would overwrite Began before any query saw it, so the end waits for the next
  // BeginFrame.
  if (s->touch.phase == TouchPhase::Began) {
    s->endNextFrame = end;
    return;
  }
  s->touch.phase = end;
  lastTap_ = {s->touch.position, Time::unscaledTime(), s->touch.tapCount};
}

void InputSystem::SetButton(int32_t button, bool down) {
  if (button < 0 || button >= 3) {
    Console::Warning("Input: mouse button " + std::to_string(button) + " does not exist; the event is ignored.");
    return;
  }
  Button& b = buttons_[static_cast<size_t>(button)];
  // A repeated state raises no new flag. A press and release within one frame leaves held false
  // with both down and up true.
  if (b.held == down) return;
  b.held = down;
  (down ? b.down : b.up) = true;
}

void InputSystem::SetKey(KeyCode code, bool down) {
  if (down) {
    // Key repeats do not count as new presses, because insert reports true only when the key was
    // not held. Likewise a release of a key that was not held leaves keysUp_ alone.
    if (keysHeld_.insert(code).second) keysDown_.insert(code);
  } else if (keysHeld_.erase(code) > 0) {
    keysUp_.insert(code);
  }
}

}  // namespace Engine
