/*
 * Logs each panel call, then forwards it to the local panel model. Recording comes first because
 * buttons, options and PIN requests are moved into the base call and could not be read afterwards.
 */
#include "engine/ports/FakeDebugPanel.hpp"

#include <string>

namespace Engine::Ports {

void FakeDebugPanel::AddButton(DebugButton button) {
  // Priority goes last: "Reset, Save, 3" is title, category, priority.
  log_.Record("AddButton", button.title + ", " + button.category + ", " + std::to_string(button.sortPriority));
  LocalDebugPanel::AddButton(std::move(button));
}

void FakeDebugPanel::AddOption(DebugOption option) {
  log_.Record("AddOption", option.title + ", " + option.category + ", " + std::to_string(option.sortPriority));
  LocalDebugPanel::AddOption(std::move(option));
}

void FakeDebugPanel::Show(bool requireEntryCode) {
  log_.Record("Show", requireEntryCode ? "entry code" : "no entry code");
  LocalDebugPanel::Show(requireEntryCode);
}

void FakeDebugPanel::Hide() {
  log_.Record("Hide");
  LocalDebugPanel::Hide();
}

// The digits are the lock's secret: only their count is logged.
void FakeDebugPanel::ShowPinPad(PinRequest request) {
  // Four digits with the message "Enter PIN" log as "4 digits, Enter PIN", plus ", cancellable"
  // when cancelling is allowed.
  log_.Record("ShowPinPad", std::to_string(request.digits.size()) + " digits, " + request.message +
                                (request.allowCancel ? ", cancellable" : ""));
  LocalDebugPanel::ShowPinPad(std::move(request));
}

void FakeDebugPanel::ClosePinPad() {
  log_.Record("ClosePinPad");
  LocalDebugPanel::ClosePinPad();
}

}  // namespace Engine::Ports
