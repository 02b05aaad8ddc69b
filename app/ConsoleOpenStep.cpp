#include "app/ConsoleOpenStep.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "External/Services/Developerconsole/Runtime/DevConsoleLocks.hpp"
#include "engine/input/InputScript.hpp"
#include "engine/input/Screen.hpp"
#include "engine/input/ScriptArgs.hpp"
#include "engine/ports/LocalDebugPanel.hpp"
#include "engine/ports/Ports.hpp"

namespace PlayHouse {

namespace {

using Status = Engine::ScriptStep::Status;
namespace Locks = Quillon::Services::DevConsole::Locks;

// The console's gesture grid: 2 x 2 regions, numbered row by row from the bottom left.
constexpr int32_t kColumns = 2, kRows = 2;

Engine::Vector2 RegionCentre(int32_t region) {
  const float cellWidth = static_cast<float>(Engine::Screen::width()) / kColumns;
  const float cellHeight = static_cast<float>(Engine::Screen::height()) / kRows;
  return {(static_cast<float>(region % kColumns) + 0.5f) * cellWidth,
          (static_cast<float>(region / kColumns) + 0.5f) * cellHeight};
}

class ConsoleOpenStep final : public Engine::ScriptStep {
 public:
  Status Run(Engine::StepFrame& frame, std::string& note) override {
    if (frame.starting && !Start(frame, note)) return Status::Failed;
    if (touched_ <= Locks::gesture.size()) {
      Touch(frame);
      return Status::Running;
    }
    if (!lifted_) {
      frame.input.End(0);
      lifted_ = true;
      return Status::Running;
    }
    if (pinSubmitted_ && panel_->isVisible()) return Status::Done;
    if (!pinSubmitted_) {
      if (!panel_->SubmitPin(std::vector<int32_t>(Locks::pin.begin(), Locks::pin.end()))) {
        note = "the developer console's PIN pad to open";
        return Status::Running;
      }
      pinSubmitted_ = true;
    }
    note = "the developer console to show";
    return Status::Running;
  }
  int32_t frameLimit() const override { return kDefaultFrameLimit; }

 private:
  bool Start(const Engine::StepFrame& frame, std::string& note) {
    panel_ = dynamic_cast<Engine::Ports::LocalDebugPanel*>(&Engine::Ports::debugPanel());
    if (!panel_) {
      note = "the debug panel is not the local one";
      return false;
    }
    if (frame.fingersDown.contains(0)) {
      note = "finger 0 is already down";
      return false;
    }
    touched_ = 0;
    lifted_ = pinSubmitted_ = false;
    return true;
  }
  // Down on a lead-in region other than the gesture's first, then into each region of the gesture: the
  // detector counts a region entered again after a lift only once, so a gesture that began where the
  // last touch ended would lose its first region.
  void Touch(Engine::StepFrame& frame) {
    if (touched_ == 0)
      frame.input.Begin(0, RegionCentre((Locks::gesture.front() + 1) % (kColumns * kRows)));
    else
      frame.input.Move(0, RegionCentre(Locks::gesture[touched_ - 1]));
    ++touched_;
  }

  Engine::Ports::LocalDebugPanel* panel_ = nullptr;
  size_t touched_ = 0;
  bool lifted_ = false;
  bool pinSubmitted_ = false;
};

std::unique_ptr<Engine::ScriptStep> MakeConsoleOpen(const Engine::ScriptArgs& args, std::string& error) {
  if (!args.Count(0, error)) return nullptr;
  return std::make_unique<ConsoleOpenStep>();
}

}  // namespace

void RegisterConsoleOpenStep() { Engine::InputScript::RegisterStep("console-open", MakeConsoleOpen); }

}  // namespace PlayHouse
