#pragma once
#include "engine/ports/CallLog.hpp"
#include "engine/ports/LocalDebugPanel.hpp"

namespace Engine::Ports {

// The recording fake of the debug panel: the local model with every call logged with its frame, and
// events fired on command (a visibility change, a PIN answer) through the main-thread queue.
class FakeDebugPanel final : public LocalDebugPanel {
 public:
  void AddButton(DebugButton button) override;
  void AddOption(DebugOption option) override;
  void Show(bool requireEntryCode) override;
  void Hide() override;
  void ShowPinPad(PinRequest request) override;
  void ClosePinPad() override;

  // As if the user closed or opened the panel.
  void FireVisibility(bool visible) { SetVisible(visible); }
  // Answers the open PIN pad, right or wrong.
  void FirePinResult(bool correct) { AnswerPin(correct); }
  CallLog& log() { return log_; }

 private:
  CallLog log_;
};

}  // namespace Engine::Ports
