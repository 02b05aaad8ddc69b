/*
 * Adds a "press" step to the input script. MakePress checks and reads the arguments when the step
 * is built; PressStep then tries the button on each Run and reports Running until the panel
 * accepts the press.
 */
#include "engine/ports/DebugPanelSteps.hpp"

#include "engine/input/InputScript.hpp"
#include "engine/input/ScriptArgs.hpp"
#include "engine/ports/LocalDebugPanel.hpp"
#include "engine/ports/Ports.hpp"

namespace Engine::Ports {

namespace {

using Status = ScriptStep::Status;

class PressStep final : public ScriptStep {
 public:
  PressStep(std::string category, std::string title) : category_(std::move(category)), title_(std::move(title)) {}

  Status Run(StepFrame&, std::string& note) override {
    // Another implementation may stand behind debugPanel(); the pointer cast then gives null
    // instead of throwing.
    auto* panel = dynamic_cast<LocalDebugPanel*>(&debugPanel());
    if (!panel) {
      note = "the debug panel is not the local one";
      return Status::Failed;
    }
    if (panel->PressButton(category_, title_)) return Status::Done;
    // The note names the button still being waited for.
    note = "the debug panel's button \"" + title_ + "\" in \"" + category_ + "\"";
    return Status::Running;
  }
  int32_t frameLimit() const override { return kDefaultFrameLimit; }

 private:
  std::string category_, title_;
};

std::unique_ptr<ScriptStep> MakePress(const ScriptArgs& args, std::string& error) {
  std::string category, title;
  // The checks stop at the first failure, so the texts are read only once the count is right.
  if (!args.Count(2, error) || !args.Text(0, category, error) || !args.Text(1, title, error)) return nullptr;
  return std::make_unique<PressStep>(std::move(category), std::move(title));
}

}  // namespace

void RegisterDebugPanelSteps() { InputScript::RegisterStep("press", MakePress); }

}  // namespace Engine::Ports
