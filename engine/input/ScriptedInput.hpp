#pragma once
#include <cstdint>
#include <map>
#include <vector>

#include "engine/input/IInputSource.hpp"

namespace Engine {

// Queued input. The plain calls queue for the next frame run; At(frame) queues for a given frame
// number. Events of one frame apply in the order they were queued; the next-frame queue applies after
// the events queued with At for the same frame.
class ScriptedInput final : public IInputSource {
 public:
  ScriptedInput& Begin(int32_t finger, Vector2 position);
  ScriptedInput& Move(int32_t finger, Vector2 position);
  // Keeps the finger down without moving it (the touch reads Stationary).
  ScriptedInput& Hold(int32_t finger);
  ScriptedInput& End(int32_t finger);
  ScriptedInput& Cancel(int32_t finger);
  ScriptedInput& MouseMove(Vector2 position);
  ScriptedInput& MouseButton(int32_t button, bool down);
  ScriptedInput& Key(KeyCode code, bool down);
  ScriptedInput& Gyro(Vector3 rate);
  ScriptedInput& Add(const InputEvent& event);
  void At(int32_t frame, const InputEvent& event);
  // Events not yet delivered, the next-frame queue included.
  bool empty() const { return next_.empty() && scheduled_.empty(); }

  std::vector<InputEvent> EventsForFrame(int32_t frame) override;
  void TakeEventsForFrame(int32_t frame, std::vector<InputEvent>& events) override;

 private:
  std::map<int32_t, std::vector<InputEvent>> scheduled_;
  std::vector<InputEvent> next_;
};

}  // namespace Engine
