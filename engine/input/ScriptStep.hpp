#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/input/ScriptedInput.hpp"

namespace Engine {

class ScriptArgs;

// What a step sees of the frame it runs in.
struct StepFrame {
  // Events queued here apply in this frame.
  ScriptedInput& input;
  // The step's first frame: where it resolves what it names.
  bool starting;
  // The fingers the script's steps hold down (touch adds, up removes).
  std::set<int32_t>& fingersDown;
  // Set by a step to end the run: the World quits at the end of the frame and no further step runs.
  bool endRun = false;
  // Names of the pictures of the screen a step asks for, taken at the end of this frame
  // (InputScript::TakeShots).
  std::vector<std::string> shots = {};
};

// One step of an input script. The script runs its steps one at a time, in order: the step's Run is
// called in the input phase of each frame from the one it starts in, until it answers Done or Failed.
// A step that finishes without queueing input lets the next one start in the same frame.
class ScriptStep {
 public:
  enum class Status { Running, Done, Failed };
  // The time-out of the steps that wait for the app, at 50 frames per second 10 seconds.
  static constexpr int32_t kDefaultFrameLimit = 500;

  virtual ~ScriptStep() = default;
  // One frame of the step. Running: `note` says what it waits for (the time-out names it); Failed:
  // `note` says why.
  virtual Status Run(StepFrame& frame, std::string& note) = 0;
  // The frames the step may wait (run without queueing input) before the script fails as timed
  // out; 0: no limit.
  virtual int32_t frameLimit() const { return 0; }
};

// Makes a step of a script line from its words after the name; null with the reason for a bad line.
using StepFactory = std::function<std::unique_ptr<ScriptStep>(const ScriptArgs& args, std::string& error)>;
using StepFactories = std::map<std::string, StepFactory, std::less<>>;

}  // namespace Engine
