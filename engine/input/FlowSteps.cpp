/*
 * Provides the script steps that wait, press back, ask for a picture or end the run, and registers
 * a factory for each by name. A factory checks its arguments while the script is being parsed and
 * answers null when they are wrong, so a bad line is found before anything plays. Once playing,
 * Run is called once a frame until it answers Done, and frame.starting marks the first of those
 * calls.
 */
#include "engine/input/FlowSteps.hpp"

#include "engine/core/Clocks.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"
#include "engine/input/ScriptArgs.hpp"

namespace Engine::FlowSteps {

namespace {

using Status = ScriptStep::Status;

class WaitActiveStep final : public ScriptStep {
 public:
  WaitActiveStep(std::string path, int32_t frames) : path_(std::move(path)), frames_(frames) {}

  Status Run(StepFrame&, std::string& note) override {
    if (GameObject::Find(path_)) return Status::Done;
    // The note finishes the timeout message, as in: waiting for "PATH" to be active.
    note = "\"" + path_ + "\" to be active";
    return Status::Running;
  }
  int32_t frameLimit() const override { return frames_; }

 private:
  std::string path_;
  int32_t frames_;
};

class WaitStep final : public ScriptStep {
 public:
  explicit WaitStep(float seconds) : duration_(Clocks::ToNanoseconds(seconds)) {}

  Status Run(StepFrame& frame, std::string&) override {
    int64_t now = World::current().clocks().unscaledNs();
    // The clock is read at the first call and not in the constructor, which runs at parse time. A
    // wait of 0 seconds is done in its first frame.
    if (frame.starting) start_ = now;
    return now - start_ >= duration_ ? Status::Done : Status::Running;
  }

 private:
  int64_t duration_;
  int64_t start_ = 0;
};

class BackStep final : public ScriptStep {
 public:
  Status Run(StepFrame& frame, std::string&) override {
    // The first call sends the key down and the second sends it up, since the flag passed as the
    // key's state is also what tells the two calls apart.
    frame.input.Key(KeyCode::Escape, frame.starting);
    return frame.starting ? Status::Running : Status::Done;
  }
};

class ShotStep final : public ScriptStep {
 public:
  explicit ShotStep(std::string name) : name_(std::move(name)) {}

  Status Run(StepFrame& frame, std::string&) override {
    frame.shots.push_back(name_);
    return Status::Done;
  }

 private:
  std::string name_;
};

class EndStep final : public ScriptStep {
 public:
  Status Run(StepFrame& frame, std::string&) override {
    // InputScript looks at this flag before the status, so no later step starts.
    frame.endRun = true;
    return Status::Done;
  }
};

std::unique_ptr<ScriptStep> MakeWaitActive(const ScriptArgs& args, std::string& error) {
  std::string path;
  // This stays in force when the line gives only a path.
  int32_t frames = ScriptStep::kDefaultFrameLimit;
  if (!args.CountBetween(1, 2, error) || !args.Text(0, path, error)) return nullptr;
  if (args.size() == 2) {
    if (!args.Int(1, frames, error)) return nullptr;
    // InputScript takes a limit of 0 or less as no limit at all, so such a count is refused here.
    if (frames < 1) {
      error = "\"wait-active\" waits 1 frame or more";
      return nullptr;
    }
  }
  return std::make_unique<WaitActiveStep>(std::move(path), frames);
}

std::unique_ptr<ScriptStep> MakeWait(const ScriptArgs& args, std::string& error) {
  float seconds = 0;
  if (!args.Count(1, error) || !args.Float(0, seconds, error)) return nullptr;
  if (seconds < 0) {
    error = "\"wait\" takes 0 seconds or more";
    return nullptr;
  }
  return std::make_unique<WaitStep>(seconds);
}

std::unique_ptr<ScriptStep> MakeShot(const ScriptArgs& args, std::string& error) {
  std::string name;
  if (!args.Count(1, error) || !args.Text(0, name, error)) return nullptr;
  if (name.empty()) {
    error = "\"shot\" takes a name that is not empty";
    return nullptr;
  }
  return std::make_unique<ShotStep>(std::move(name));
}

// Makes the factory for a step that takes no arguments; any word after its name is an error.
template <class Step>
StepFactory WithoutValues() {
  return [](const ScriptArgs& args, std::string& error) -> std::unique_ptr<ScriptStep> {
    if (!args.Count(0, error)) return nullptr;
    return std::make_unique<Step>();
  };
}

}  // namespace

// Assigning by name replaces a step already in the table under the same name.
void Add(StepFactories& steps) {
  steps["wait-active"] = MakeWaitActive;
  steps["wait"] = MakeWait;
  steps["back"] = WithoutValues<BackStep>();
  steps["shot"] = MakeShot;
  steps["end"] = WithoutValues<EndStep>();
}

}  // namespace Engine::FlowSteps
