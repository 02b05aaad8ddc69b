/*
 * Turns the script words tap, drag, touch, move and up into steps that send touch events to the
 * frame's input. Add maps each word to a factory, which checks the arguments and gives either a
 * step or null with an error; the step's Run is then called frame by frame until it returns Done
 * or Failed. The steps share the frame's fingersDown: touch and up change it, while tap and drag
 * only check it, because they lift their own finger before they report Done.
 */
#include "engine/input/TouchSteps.hpp"

#include <vector>

#include "engine/input/DragPath.hpp"
#include "engine/input/ScriptArgs.hpp"
#include "engine/input/ScriptPoint.hpp"

namespace Engine::TouchSteps {

namespace {

using Status = ScriptStep::Status;

std::string FingerText(int32_t finger) { return "finger " + std::to_string(finger); }

// Whether the finger is held by the script as the step needs it; otherwise the reason.
bool FingerIs(const StepFrame& frame, int32_t finger, bool down, std::string& reason) {
  // down is the state the step needs, so one comparison serves both the steps that put a finger
  // down and those that need it held.
  if (frame.fingersDown.contains(finger) == down) return true;
  reason = FingerText(finger) + (down ? " is not down" : " is already down");
  return false;
}

bool ResolveAll(const std::vector<ScriptPoint>& points, std::vector<Vector2>& screen, std::string& reason) {
  // Sized up front so that each point resolves into its own slot; after a failure the slots from
  // the failing point on are not filled.
  screen.assign(points.size(), {});
  for (size_t i = 0; i < points.size(); ++i)
    if (!points[i].Resolve(screen[i], reason)) return false;
  return true;
}

class TapStep final : public ScriptStep {
 public:
  explicit TapStep(ScriptPoint point) : point_(std::move(point)) {}

  Status Run(StepFrame& frame, std::string& note) override {
    // The call after the starting one only lifts the finger, which gives the tap its two frames.
    if (!frame.starting) {
      frame.input.End(0);
      return Status::Done;
    }
    Vector2 screen;
    if (!FingerIs(frame, 0, false, note) || !point_.Resolve(screen, note)) return Status::Failed;
    frame.input.Begin(0, screen);
    return Status::Running;
  }

 private:
  ScriptPoint point_;
};

class DragStep final : public ScriptStep {
 public:
  DragStep(int32_t finger, std::vector<ScriptPoint> points, int32_t frames)
      : finger_(finger), points_(std::move(points)), frames_(frames) {}

  // A drag over N frames takes N + 2 calls: with N = 3 the first begins the touch, the next three
  // move it with moves_ at 1, 2 and 3, and the fifth finds moves_ at 4 and ends it.
  Status Run(StepFrame& frame, std::string& note) override {
    if (frame.starting) {
      if (!FingerIs(frame, finger_, false, note) || !ResolveAll(points_, path_, note)) return Status::Failed;
      moves_ = 0;
      // front() needs a point to exist; MakeDrag refuses fewer than two.
      frame.input.Begin(finger_, path_.front());
      return Status::Running;
    }
    if (++moves_ > frames_) {
      frame.input.End(finger_);
      return Status::Done;
    }
    frame.input.Move(finger_, DragPath::PointAfter(path_, moves_, frames_));
    return Status::Running;
  }

 private:
  int32_t finger_;
  std::vector<ScriptPoint> points_;
  int32_t frames_;
  std::vector<Vector2> path_;
  int32_t moves_ = 0;
};

// touch, move and up: one event for one finger.
class FingerStep final : public ScriptStep {
 public:
  enum class Kind { Touch, Move, Up };
  FingerStep(Kind kind, int32_t finger, ScriptPoint point) : kind_(kind), finger_(finger), point_(std::move(point)) {}

  Status Run(StepFrame& frame, std::string& note) override {
    Vector2 screen;
    // Touch needs the finger up, Move and Up need it down. Up has no point, so its default one is
    // never resolved.
    if (!FingerIs(frame, finger_, kind_ != Kind::Touch, note) || (kind_ != Kind::Up && !point_.Resolve(screen, note)))
      return Status::Failed;
    if (kind_ == Kind::Touch) {
      frame.input.Begin(finger_, screen);
      // The finger stays down after this step is done, so it is recorded for the later steps to
      // check.
      frame.fingersDown.insert(finger_);
    } else if (kind_ == Kind::Move) {
      frame.input.Move(finger_, screen);
    } else {
      frame.input.End(finger_);
      frame.fingersDown.erase(finger_);
    }
    return Status::Done;
  }

 private:
  Kind kind_;
  int32_t finger_;
  ScriptPoint point_;
};

bool ReadFinger(const ScriptArgs& args, int32_t& finger, std::string& error) {
  if (!args.Int(0, finger, error)) return false;
  if (finger >= 0) return true;
  error = "a finger is a whole number from 0, found " + args[0];
  return false;
}

// The point from args[i] that must end the line.
bool ReadLastPoint(const ScriptArgs& args, size_t i, ScriptPoint& point, std::string& error) {
  // Read moves i past the arguments it used, so i equals the size only when nothing follows the
  // point.
  if (!ScriptPoint::Read(args, i, point, error)) return false;
  if (i == args.size()) return true;
  error = "unexpected " + args[i] + " after the point";
  return false;
}

std::unique_ptr<ScriptStep> MakeTap(const ScriptArgs& args, std::string& error) {
  ScriptPoint point;
  if (!ReadLastPoint(args, 0, point, error)) return nullptr;
  return std::make_unique<TapStep>(std::move(point));
}

std::unique_ptr<ScriptStep> MakeDrag(const ScriptArgs& args, std::string& error) {
  int32_t finger = 0, frames = 0;
  if (!ReadFinger(args, finger, error)) return nullptr;
  std::vector<ScriptPoint> points;
  size_t i = 1;
  // Without an "in" the loop runs to the end of the arguments, and the length check below then
  // fails.
  while (i < args.size() && args[i] != "in") {
    if (!ScriptPoint::Read(args, i, points.emplace_back(), error)) return nullptr;
  }
  // "in" must be the last argument but one: if the points end at i = 5, there must be 7 arguments.
  // Int is reached only once that holds, so args[i + 1] exists, and its own error is replaced by
  // the general message.
  if (points.size() < 2 || i + 2 != args.size() || !args.Int(i + 1, frames, error) || frames < 1) {
    error = "\"drag\" takes a finger, two points or more, \"in\" and 1 frame or more";
    return nullptr;
  }
  return std::make_unique<DragStep>(finger, std::move(points), frames);
}

StepFactory Finger(FingerStep::Kind kind) {
  // kind is captured by value because the factory is kept in the table after this call returns.
  return [kind](const ScriptArgs& args, std::string& error) -> std::unique_ptr<ScriptStep> {
    int32_t finger = 0;
    ScriptPoint point;
    if (!ReadFinger(args, finger, error)) return nullptr;
    if (kind == FingerStep::Kind::Up ? !args.Count(1, error) : !ReadLastPoint(args, 1, point, error)) return nullptr;
    return std::make_unique<FingerStep>(kind, finger, std::move(point));
  };
}

}  // namespace

void Add(StepFactories& steps) {
  steps["tap"] = MakeTap;
  steps["drag"] = MakeDrag;
  steps["touch"] = Finger(FingerStep::Kind::Touch);
  steps["move"] = Finger(FingerStep::Kind::Move);
  steps["up"] = Finger(FingerStep::Kind::Up);
}

}  // namespace Engine::TouchSteps
