#pragma once
#include <cstdint>
#include <vector>

#include "engine/input/InputEvent.hpp"

namespace Engine {

// Where a World's input comes from: a script in tests and in the runner, a front end later. Called
// once per frame, in the input phase, with the number of the frame being run (1 for the first).
class IInputSource {
 public:
  virtual ~IInputSource() = default;
  virtual std::vector<InputEvent> EventsForFrame(int32_t frame) = 0;
  // The same events appended to `events`; a source that keeps its events overrides it to hand them
  // over without making a vector each frame.
  virtual void TakeEventsForFrame(int32_t frame, std::vector<InputEvent>& events) {
    std::vector<InputEvent> made = EventsForFrame(frame);
    events.insert(events.end(), made.begin(), made.end());
  }
};

}  // namespace Engine
