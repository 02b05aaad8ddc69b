#pragma once
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Handle.hpp"
#include "engine/ports/IDebugPanel.hpp"

namespace Engine::Ports {

// The debug panel as an in-memory model, which tests and a later front end drive: they read the
// entries, press buttons, set options and answer the PIN pad with SubmitPin. Entries are listed by
// category, then sort priority, then insertion.
class LocalDebugPanel : public IDebugPanel {
 public:
  void AddButton(DebugButton button) override;
  void AddOption(DebugOption option) override;
  void Show(bool requireEntryCode) override;
  void Hide() override;
  bool isVisible() const override { return visible_; }
  Support::Event<bool>& visibilityChanged() override { return visibilityChanged_; }
  void ShowPinPad(PinRequest request) override;
  void ClosePinPad() override;
  bool isPinPadOpen() const override { return pinPad_.has_value(); }
  GameObject* panelObject() override;

  // The driving side.
  std::vector<const DebugButton*> buttons() const;
  std::vector<const DebugOption*> options() const;
  // Runs the action of the first button with the title; false when there is none.
  bool PressButton(std::string_view title);
  // Runs the action of the first button with the title in the category; false when there is none.
  bool PressButton(std::string_view category, std::string_view title);
  // Writes the first option with the title; false when there is none.
  bool SetOption(std::string_view title, const DebugValue& value);
  // Answers the open PIN pad: the pad closes and its callback learns, at the next frame begin,
  // whether the digits were right. False when no pad is open.
  bool SubmitPin(const std::vector<int32_t>& digits);
  // Cancels the open pad when it allows it (the callback learns false); false otherwise.
  bool CancelPin();
  // Whether the last Show asked for the entry code.
  bool entryCodeRequired() const { return entryCodeRequired_; }

 protected:
  void SetVisible(bool visible);
  void AnswerPin(bool correct);

 private:
  static bool Press(const DebugButton& button);

  std::vector<DebugButton> buttons_;
  std::vector<DebugOption> options_;
  bool visible_ = false;
  bool entryCodeRequired_ = false;
  Support::Event<bool> visibilityChanged_;
  std::optional<PinRequest> pinPad_;
  Handle<GameObject> object_;
};

}  // namespace Engine::Ports
