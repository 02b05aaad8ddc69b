/*
 * Turns script text into queued events and a list of steps, then plays both as one input source.
 * Parse sorts the lines by their first word: a number queues an event for that frame, and another
 * word is looked up in the step table, so steps must be registered before parsing. Each frame,
 * EventsForFrame takes the queued events and adds what RunSteps produced. RunSteps keeps its place
 * between frames in next_, stepFrames_ and waitedFrames_, and does nothing more once failure_ is
 * set or the script has finished.
 */
#include "engine/input/InputScript.hpp"

#include <cstdio>
#include <fstream>
#include <sstream>

#include "engine/context/PerEngine.hpp"
#include "engine/core/Application.hpp"
#include "engine/input/FlowSteps.hpp"
#include "engine/input/ScriptArgs.hpp"
#include "engine/input/TouchSteps.hpp"
#include "support/Exceptions.hpp"
#include "support/Parse.hpp"

namespace Engine {

namespace {

using Kind = InputEvent::Kind;
using Status = ScriptStep::Status;

// The step names of the current World, the engine's own first.
struct StepTable {
  StepTable() {
    FlowSteps::Add(steps);
    TouchSteps::Add(steps);
  }
  StepFactories steps;
};
// The table belongs to the current engine, so a registered step is not seen by another one.
PerEngine<StepTable> stepTable;

bool UpDown(const ScriptArgs& args, size_t i, bool& down, std::string& error) {
  if (i < args.size() && (args[i] == "down" || args[i] == "up")) {
    down = args[i] == "down";
    return true;
  }
  // A missing word is reported as an empty one, because args[i] may not be read past the end.
  error = "expected \"down\" or \"up\", found \"" + (i < args.size() ? args[i] : std::string()) + "\"";
  return false;
}

// Begin and move take a finger and a position, three values; the other kinds take the finger
// alone.
bool ReadTouch(const ScriptArgs& args, Kind kind, InputEvent& e, std::string& error) {
  bool positioned = kind == Kind::Begin || kind == Kind::Move;
  e.kind = kind;
  return args.Count(positioned ? 3 : 1, error) && args.Int(0, e.finger, error) &&
         (!positioned || args.Pixels(1, e.position, error));
}

bool ReadMouse(const ScriptArgs& args, InputEvent& e, std::string& error) {
  // With no words this count cannot match; the call is made for its error message.
  if (args.size() == 0) return args.Count(2, error);
  if (args[0] == "move") {
    e.kind = Kind::MouseMove;
    return args.Count(3, error) && args.Pixels(1, e.position, error);
  }
  // The message from UpDown is replaced, because "move" is allowed here as well.
  if (!UpDown(args, 0, e.down, error)) {
    error = "expected \"move\", \"down\" or \"up\" after \"mouse\", found \"" + args[0] + "\"";
    return false;
  }
  e.kind = Kind::MouseButton;
  // The button number is stored in the finger field, which serves both touches and mouse buttons.
  if (!args.Count(2, error) || !args.Int(1, e.finger, error)) return false;
  if (e.finger >= 0 && e.finger <= 2) return true;
  error = "mouse buttons are 0, 1 and 2";
  return false;
}

bool ReadEvent(const ScriptArgs& args, InputEvent& e, std::string& error) {
  const std::string& name = args.name();
  if (name == "begin") return ReadTouch(args, Kind::Begin, e, error);
  if (name == "move") return ReadTouch(args, Kind::Move, e, error);
  if (name == "hold") return ReadTouch(args, Kind::Hold, e, error);
  if (name == "end") return ReadTouch(args, Kind::End, e, error);
  if (name == "cancel") return ReadTouch(args, Kind::Cancel, e, error);
  if (name == "mouse") return ReadMouse(args, e, error);
  if (name == "key") {
    e.kind = Kind::Key;
    if (!args.Count(2, error) || !UpDown(args, 1, e.down, error)) return false;
    auto code = ParseKeyCode(args[0]);
    if (!code) error = "unknown key \"" + args[0] + "\"";
    e.key = code.value_or(KeyCode::None);
    return code.has_value();
  }
  if (name == "gyro") {
    e.kind = Kind::Gyro;
    return args.Count(3, error) && args.Float(0, e.rate.x, error) && args.Float(1, e.rate.y, error) &&
           args.Float(2, e.rate.z, error);
  }
  error = "unknown event \"" + name + "\"";
  return false;
}

// A line "FRAME EVENT ARGS" into the frame's queue.
bool ReadFrameLine(const std::vector<std::string>& words, int32_t frame, int32_t& lastFrame, ScriptedInput& into,
                   std::string& error) {
  if (frame < 1) {
    error = "a frame number is 1 or more, found \"" + words[0] + "\"";
    return false;
  }
  // Equal frames are allowed, so several events can share one: 3, 3, 5 is accepted and 3, 2 is
  // not.
  if (frame < lastFrame) {
    error = "frame " + std::to_string(frame) + " comes after frame " + std::to_string(lastFrame);
    return false;
  }
  if (words.size() < 2) {
    error = "the frame number is not followed by an event";
    return false;
  }
  InputEvent event;
  // For "12 key Escape down" the event name is "key" and its arguments are "Escape" and "down".
  if (!ReadEvent(ScriptArgs(words[1], {words.begin() + 2, words.end()}), event, error)) return false;
  into.At(frame, event);
  lastFrame = frame;
  return true;
}

std::unique_ptr<ScriptStep> ReadStepLine(const std::vector<std::string>& words, std::string& error) {
  const StepFactories& steps = stepTable->steps;
  auto found = steps.find(words[0]);
  if (found == steps.end()) {
    error = "unknown step \"" + words[0] + "\" (a line starts with a step or a frame number)";
    return nullptr;
  }
  std::unique_ptr<ScriptStep> step = found->second(ScriptArgs(words[0], {words.begin() + 1, words.end()}), error);
  // A factory may answer null without saying why; this keeps the message from ending in nothing.
  if (!step && error.empty()) error = "bad \"" + words[0] + "\" line";
  return step;
}

// Rebuilds the line for printing with single spaces between the words, however it was spaced in
// the file.
std::string JoinWords(const std::vector<std::string>& words) {
  std::string text;
  for (const std::string& word : words) text += (text.empty() ? "" : " ") + word;
  return text;
}

// A name must survive as the single first word of a line. Blanks, quotes and "#" would break it
// up, and a leading digit or sign could make it read as a frame number.
bool IsStepName(std::string_view name) {
  if (name.empty() || name.find_first_of(" \t\r\n\"#") != std::string_view::npos) return false;
  char first = name.front();
  return !(first >= '0' && first <= '9') && first != '-' && first != '+';
}

// "NNNN > TEXT", the frame given at least four digits.
std::string StepStartLine(int32_t frame, const std::string& text) {
  std::string digits = std::to_string(frame);
  // Frame 7 becomes "0007", while 12345 keeps its five digits.
  if (digits.size() < 4) digits.insert(0, 4 - digits.size(), '0');
  return digits + " > " + text;
}

void PrintToStandardOutput(const std::string& line) {
  std::fputs((line + "\n").c_str(), stdout);
  // Flushing at once lets the line appear when the step starts, even when the output goes to a
  // file or pipe.
  std::fflush(stdout);
}

}  // namespace

void InputScript::RegisterStep(std::string name, StepFactory make) {
  if (!IsStepName(name)) throw Support::ArgumentException("An input script step cannot be named \"" + name + "\".");
  stepTable->steps[std::move(name)] = std::move(make);
}

std::shared_ptr<InputScript> InputScript::Parse(std::string_view text, const std::string& file, std::string& error) {
  auto script = std::make_shared<InputScript>();
  script->file_ = file;
  // Starting at 1 lets the first event fall in any valid frame.
  int32_t lineNumber = 0, lastFrame = 1;
  size_t start = 0;
  // The comparison includes the end so that a last line without a newline is read. Text ending in
  // a newline gives one more empty line, which is skipped.
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    start = end + 1;
    ++lineNumber;
    std::vector<std::string> words;
    std::string reason;
    bool good = ScriptArgs::Split(line, words, reason);
    if (good && words.empty()) continue;
    int32_t frame = 0;
    if (good && Support::TryParseInt32(words[0], frame)) {
      good = ReadFrameLine(words, frame, lastFrame, script->frames_, reason);
    } else if (good) {
      std::unique_ptr<ScriptStep> step = ReadStepLine(words, reason);
      good = step != nullptr;
      if (good) script->steps_.push_back({lineNumber, JoinWords(words), std::move(step)});
    }
    if (!good) {
      // The first bad line ends the parse, and the steps made so far go with the script.
      error = "input " + file + ":" + std::to_string(lineNumber) + ": " + reason;
      return nullptr;
    }
  }
  return script;
}

std::shared_ptr<InputScript> InputScript::Load(const std::string& path, std::string& error) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    error = "input " + path + ": cannot be read";
    return nullptr;
  }
  std::stringstream text;
  text << file.rdbuf();
  return Parse(text.str(), path, error);
}

std::vector<InputEvent> InputScript::EventsForFrame(int32_t frame) {
  std::vector<InputEvent> events = frames_.EventsForFrame(frame);
  // Cleared before the steps run, so the list holds only the shots of this frame.
  shots_.clear();
  // The steps write to a queue of their own, because RunSteps tests whether it is empty. Events
  // from numbered lines must not count as a step's progress.
  ScriptedInput stepInput;
  RunSteps(frame, stepInput);
  std::vector<InputEvent> fromSteps = stepInput.EventsForFrame(frame);
  events.insert(events.end(), fromSteps.begin(), fromSteps.end());
  return events;
}

void InputScript::RunSteps(int32_t frame, ScriptedInput& out) {
  // Several steps can run in one frame, as long as each is done and has queued no input.
  while (failure_.empty() && !finished()) {
    StepLine& line = steps_[next_];
    if (stepFrames_ == 0) (printer_ ? printer_ : PrintToStandardOutput)(StepStartLine(frame, line.text));
    StepFrame context{out, stepFrames_ == 0, fingersDown_};
    std::string note;
    Status status = line.step->Run(context, note);
    shots_.insert(shots_.end(), context.shots.begin(), context.shots.end());
    // Counted before the status is looked at, so the next call for this step no longer has
    // starting set.
    ++stepFrames_;
    if (status == Status::Failed) return Fail(line, note);
    if (context.endRun) {
      // This makes finished() true, which keeps later frames from running the remaining steps.
      ended_ = true;
      Application::Quit();
      return;
    }
    if (status == Status::Running) {
      // A limit of 0 or less never times out. With a limit of 500, a step that idles from frame 10
      // on fails in frame 509, its 500th idle frame.
      int32_t limit = line.step->frameLimit();
      // A frame in which the step queued input is progress, not waiting.
      if (out.empty() && limit > 0 && ++waitedFrames_ >= limit)
        Fail(line, "timed out after " + std::to_string(limit) + " frame(s) waiting for " + note);
      return;
    }
    ++next_;
    // Both counts belong to one step; at 0 the next one is printed and sees starting set.
    stepFrames_ = waitedFrames_ = 0;
    // The next step starts in this frame only when this one left the frame's input alone.
    if (!out.empty()) return;
  }
}

// The text set here also stops RunSteps in later frames, since its loop runs only while failure_
// is empty.
void InputScript::Fail(const StepLine& line, const std::string& reason) {
  failure_ = "input " + file_ + ":" + std::to_string(line.number) + ": " + reason;
  Application::Quit();
}

}  // namespace Engine
