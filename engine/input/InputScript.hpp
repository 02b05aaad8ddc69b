#pragma once
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/input/IInputSource.hpp"
#include "engine/input/ScriptStep.hpp"
#include "engine/input/ScriptedInput.hpp"

namespace Engine {

// The scripted input file of the runner (--input), played as the World's input source. Blank lines
// are skipped, and "#" outside quotes begins a comment (see ScriptArgs for words and quotes).
//
// A line starting with a frame number queues one event for that frame, frames from 1 and never going
// back:
//   begin F X Y | move F X Y | hold F | end F | cancel F      (touches, F the finger id)
//   mouse move X Y | mouse down B | mouse up B                (the mouse, B the button 0-2)
//   key NAME down | key NAME up                               (NAME a KeyCode, e.g. Escape)
//   gyro X Y Z                                                (the rotation rate in rad/s)
// Positions are screen pixels, origin bottom-left.
//
// Any other line is a step, "NAME ARGS": the steps run one after the other from the first frame, each
// printed as it starts. The engine's steps are those of FlowSteps and TouchSteps, the UI's click,
// click-link and when-text (RegisterUiScriptSteps) and the debug panel's press
// (Ports::RegisterDebugPanelSteps); a program adds its own with RegisterStep. A step that fails (what
// it names is missing) or times out stops the script with "input FILE:LINE: reason" in failure() and
// quits the World at the end of that frame.
class InputScript final : public IInputSource {
 public:
  // Adds a step to the current World's grammar, replacing one of the same name. Scripts parsed
  // afterwards know it. Throws ArgumentException for a name a line could not start with (empty,
  // starting with a digit, a sign, "#" or a quote, or with a space in it). Main thread only.
  static void RegisterStep(std::string name, StepFactory make);
  // The script of the text, whose messages name `file`; null with "input FILE:LINE: reason" for the
  // first bad line, before anything plays.
  static std::shared_ptr<InputScript> Parse(std::string_view text, const std::string& file, std::string& error);
  // Reads and parses the file; null with "input FILE: cannot be read" or the bad line's message.
  static std::shared_ptr<InputScript> Load(const std::string& path, std::string& error);

  // Where each step's line goes as it starts, "NNNN > LINE" (NNNN the frame); standard output unless
  // set.
  void set_stepPrinter(std::function<void(const std::string&)> printer) { printer_ = std::move(printer); }
  // "input FILE:LINE: reason" once a step failed or timed out; empty otherwise.
  const std::string& failure() const { return failure_; }
  // The end step ran.
  bool ended() const { return ended_; }
  // Every step ran to its end (or `end` ran).
  bool finished() const { return ended_ || next_ == steps_.size(); }
  // The names the `shot` steps of the current frame asked for, in order, handed over once; the
  // frame's input phase starts a new list, so a frame nobody takes the shots of drops them.
  std::vector<std::string> TakeShots() { return std::exchange(shots_, {}); }

  std::vector<InputEvent> EventsForFrame(int32_t frame) override;

 private:
  struct StepLine {
    int32_t number;
    std::string text;
    std::unique_ptr<ScriptStep> step;
  };

  // Runs this frame's part of the steps, their events into `out`.
  void RunSteps(int32_t frame, ScriptedInput& out);
  void Fail(const StepLine& line, const std::string& reason);

  std::string file_;
  ScriptedInput frames_;
  std::vector<StepLine> steps_;
  size_t next_ = 0;
  int32_t stepFrames_ = 0, waitedFrames_ = 0;
  std::set<int32_t> fingersDown_;
  std::vector<std::string> shots_;
  std::string failure_;
  bool ended_ = false;
  std::function<void(const std::string&)> printer_;
};

}  // namespace Engine
