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
};

}  // namespace Engine
