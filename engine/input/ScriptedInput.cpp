/*
 * Queues input events and hands them out frame by frame. The plain calls build an event and append
 * it to next_ through Add, while At files it under a frame number in scheduled_. Taking a frame's
 * events removes them from the queues, so each is delivered once.
 */
#include "engine/input/ScriptedInput.hpp"

namespace Engine {

using Kind = InputEvent::Kind;

namespace {
InputEvent Event(Kind kind, int32_t finger = 0, Vector2 position = {}) {
  InputEvent e;
  e.kind = kind;
  e.finger = finger;
  e.position = position;
  return e;
}
}  // namespace

// These calls return the object itself, so a frame's events can be chained: Begin(0,
// p).MouseMove(q).
ScriptedInput& ScriptedInput::Begin(int32_t finger, Vector2 position) { return Add(Event(Kind::Begin, finger, position)); }
ScriptedInput& ScriptedInput::Move(int32_t finger, Vector2 position) { return Add(Event(Kind::Move, finger, position)); }
ScriptedInput& ScriptedInput::Hold(int32_t finger) { return Add(Event(Kind::Hold, finger)); }
ScriptedInput& ScriptedInput::End(int32_t finger) { return Add(Event(Kind::End, finger)); }
ScriptedInput& ScriptedInput::Cancel(int32_t finger) { return Add(Event(Kind::Cancel, finger)); }
ScriptedInput& ScriptedInput::MouseMove(Vector2 position) { return Add(Event(Kind::MouseMove, 0, position)); }

ScriptedInput& ScriptedInput::MouseButton(int32_t button, bool down) {
  // The button number travels in the event's finger field, where InputSystem::Apply reads it.
  InputEvent e = Event(Kind::MouseButton, button);
  e.down = down;
  return Add(e);
}

ScriptedInput& ScriptedInput::Key(KeyCode code, bool down) {
  InputEvent e = Event(Kind::Key);
  e.key = code;
  e.down = down;
  return Add(e);
}

ScriptedInput& ScriptedInput::Gyro(Vector3 rate) {
  InputEvent e = Event(Kind::Gyro);
  e.rate = rate;
  return Add(e);
}

ScriptedInput& ScriptedInput::Add(const InputEvent& event) {
  next_.push_back(event);
  return *this;
}

// The map keeps frames in rising order, which delivery relies on; events for one frame keep their
// order of queueing.
void ScriptedInput::At(int32_t frame, const InputEvent& event) { scheduled_[frame].push_back(event); }

// This consumes the events too: a second call for the same frame returns none unless more were
// queued.
std::vector<InputEvent> ScriptedInput::EventsForFrame(int32_t frame) {
  std::vector<InputEvent> events;
  TakeEventsForFrame(frame, events);
  return events;
}

void ScriptedInput::TakeEventsForFrame(int32_t frame, std::vector<InputEvent>& events) {
  // Frames already passed are delivered late rather than lost.
  while (!scheduled_.empty() && scheduled_.begin()->first <= frame) {
    // due refers into the map, so its events must be copied before the erase. With frames 3 and 5
    // queued and frame 6 asked for, those of 3 come first, then 5, then next_.
    auto& due = scheduled_.begin()->second;
    events.insert(events.end(), due.begin(), due.end());
    scheduled_.erase(scheduled_.begin());
  }
  // Events are appended without clearing the caller's vector; InputSystem empties its own before
  // the call.
  events.insert(events.end(), next_.begin(), next_.end());
  next_.clear();
}

}  // namespace Engine
