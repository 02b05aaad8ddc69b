/*
 * Gives input scripts their tapping steps. Each Make function turns a script line's arguments into
 * a step, or gives null with an error, and the step's Run is then called frame by frame until it
 * answers Done or Failed. ClickStep does the tapping with finger 0 and asks UiTap where to press;
 * WhenTextStep checks a text once and then drives a list of ClickSteps one after another.
 */
#include "engine/ui/UiScriptSteps.hpp"

#include <optional>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/Handle.hpp"
#include "engine/input/InputScript.hpp"
#include "engine/input/ScriptArgs.hpp"
#include "engine/ui/RichTextLabel.hpp"
#include "engine/ui/TextGraphic.hpp"
#include "engine/ui/UiTap.hpp"

namespace Engine {

namespace {

using Status = ScriptStep::Status;

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// click and click-link: finger 0 taps the object's centre or its link once the tap reaches it.
class ClickStep final : public ScriptStep {
 public:
  ClickStep(std::string path, std::optional<std::string> link) : path_(std::move(path)), link_(std::move(link)) {}

  // The first frame resolves the object, later ones wait until a tap would reach it, then one
  // frame presses and the next lifts. While waiting, note says what is in the way.
  Status Run(StepFrame& frame, std::string& note) override {
    if (pressed_) {
      frame.input.End(0);
      return Status::Done;
    }
    if (frame.starting && !Start(frame, note)) return Status::Failed;
    Vector2 screen;
    std::string reason;
    // The aim is worked out anew each frame, so a moving object is pressed where it is now. The
    // path is not looked up again: if the object is destroyed, a new one on the same path is not
    // picked up.
    if (!target_ || !Aim(screen, reason)) {
      note = "a tap to reach " + Quoted(path_) + " (" + (target_ ? reason : "it is gone") + ")";
      return Status::Running;
    }
    frame.input.Begin(0, screen);
    // Running rather than Done, so that the finger lifts in a later frame than it went down.
    pressed_ = true;
    return Status::Running;
  }
  int32_t frameLimit() const override { return kDefaultFrameLimit; }

 private:
  bool Start(const StepFrame& frame, std::string& note) {
    pressed_ = false;
    // Pressing a finger that is already down would mix this tap with another step's touch.
    if (frame.fingersDown.contains(0)) {
      note = "finger 0 is already down";
      return false;
    }
    GameObject* object = GameObject::Find(path_);
    if (!object) {
      note = "no active object " + Quoted(path_);
      return false;
    }
    if (link_ && !object->GetComponent<RichTextLabel>()) {
      note = Quoted(path_) + " has no RichTextLabel";
      return false;
    }
    target_ = object;
    return true;
  }

  bool Aim(Vector2& screen, std::string& reason) const {
    if (!link_) return UiTap::CentrePoint(target_.get(), screen, reason);
    return UiTap::LinkPoint(target_->GetComponent<RichTextLabel>(), *link_, screen, reason);
  }

  std::string path_;
  std::optional<std::string> link_;
  Handle<GameObject> target_;
  bool pressed_ = false;
};

// The text is compared only in the starting frame. Once it matches, all the clicks follow, even if
// the first of them changes or closes the text.
class WhenTextStep final : public ScriptStep {
 public:
  WhenTextStep(std::string path, std::string text, std::vector<std::unique_ptr<ClickStep>> clicks)
      : path_(std::move(path)), text_(std::move(text)), clicks_(std::move(clicks)) {}

  Status Run(StepFrame& frame, std::string& note) override {
    if (frame.starting) {
      // Nothing active there shows the text, as after a gate that closed on an earlier line's answer.
      GameObject* object = GameObject::Find(path_);
      if (!object) return Status::Done;
      auto* label = object->GetComponent<TextGraphic>();
      if (!label) {
        note = Quoted(path_) + " shows no text";
        return Status::Failed;
      }
      if (label->text() != text_) return Status::Done;
      current_ = 0;
      clickStarting_ = true;
    }
    // Each click needs a starting frame of its own, while frame.starting marks only that of the
    // whole step. Two clicks that are reachable at once take four frames: press and lift the
    // first, then start and press the second, and lift it.
    StepFrame click{frame.input, clickStarting_, frame.fingersDown};
    Status status = clicks_[current_]->Run(click, note);
    clickStarting_ = status == Status::Done;
    // A finished click that has a successor keeps the step running; the last Done, or a Failed
    // from any click, becomes the step's own result.
    if (status == Status::Done && ++current_ < clicks_.size()) return Status::Running;
    return status;
  }
  // One budget for the whole step: with two clicks it is 1000 frames, and a slow first click may
  // use up part of the second's share.
  int32_t frameLimit() const override { return kDefaultFrameLimit * static_cast<int32_t>(clicks_.size()); }

 private:
  std::string path_, text_;
  std::vector<std::unique_ptr<ClickStep>> clicks_;
  size_t current_ = 0;
  bool clickStarting_ = true;
};

std::unique_ptr<ScriptStep> MakeClick(const ScriptArgs& args, std::string& error) {
  std::string path;
  if (!args.Count(1, error) || !args.Text(0, path, error)) return nullptr;
  return std::make_unique<ClickStep>(std::move(path), std::nullopt);
}

std::unique_ptr<ScriptStep> MakeClickLink(const ScriptArgs& args, std::string& error) {
  std::string path, link;
  if (!args.Count(2, error) || !args.Text(0, path, error) || !args.Text(1, link, error)) return nullptr;
  return std::make_unique<ClickStep>(std::move(path), std::move(link));
}

// The minimum of four arguments guarantees at least one click, which Run relies on when it indexes
// the list.
std::unique_ptr<ScriptStep> MakeWhenText(const ScriptArgs& args, std::string& error) {
  std::string path, text;
  if (args.size() < 4 || args[2] != "click") {
    error = "\"when-text\" takes PATH \"TEXT\" click PATH …";
    return nullptr;
  }
  if (!args.Text(0, path, error) || !args.Text(1, text, error)) return nullptr;
  std::vector<std::unique_ptr<ClickStep>> clicks;
  for (size_t i = 3; i < args.size(); ++i) {
    std::string target;
    if (!args.Text(i, target, error)) return nullptr;
    clicks.push_back(std::make_unique<ClickStep>(std::move(target), std::nullopt));
  }
  return std::make_unique<WhenTextStep>(std::move(path), std::move(text), std::move(clicks));
}

}  // namespace

void RegisterUiScriptSteps() {
  InputScript::RegisterStep("click", MakeClick);
  InputScript::RegisterStep("click-link", MakeClickLink);
  InputScript::RegisterStep("when-text", MakeWhenText);
}

}  // namespace Engine
