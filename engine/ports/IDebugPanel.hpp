#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "support/Event.hpp"

namespace Engine {
class GameObject;
}

namespace Engine::Ports {

// The value of an option entry.
using DebugValue = std::variant<bool, int32_t, float, std::string>;

// A button entry of the debug panel.
struct DebugButton {
  std::string title;
  std::function<void()> action;
  std::string category;
  int32_t sortPriority = 0;
};

// A value entry: the panel reads it through the getter and writes it through the setter.
struct DebugOption {
  std::string title;
  std::function<DebugValue()> getter;
  std::function<void(const DebugValue&)> setter;
  std::string category;
  std::vector<std::string> attributes;  // display hints; may be empty
  int32_t sortPriority = 0;
};

// A PIN pad request: the digits that open, a message to the user, whether it may be cancelled, and
// the callback told whether the right PIN was entered.
struct PinRequest {
  std::vector<int32_t> digits;
  std::string message;
  bool allowCancel = true;
  std::function<void(bool correct)> onResult;
};

// The in-game debug panel: entries added by any part of the app, shown after an entry code, and a
// PIN pad. Callbacks (visibility, PIN results) arrive through the main-thread queue. Its scene object
// carries the fixed name kObjectName.
class IDebugPanel {
 public:
  static constexpr std::string_view kObjectName = "DebugPanel";

  virtual ~IDebugPanel() = default;
  virtual void AddButton(DebugButton button) = 0;
  virtual void AddOption(DebugOption option) = 0;
  // Shows the panel; with requireEntryCode the panel asks for its own entry code first.
  virtual void Show(bool requireEntryCode) = 0;
  virtual void Hide() = 0;
  virtual bool isVisible() const = 0;
  // Raised with the new visibility when it changes.
  virtual Support::Event<bool>& visibilityChanged() = 0;
  // Shows the PIN pad; a request made while one is open replaces it.
  virtual void ShowPinPad(PinRequest request) = 0;
  virtual void ClosePinPad() = 0;
  virtual bool isPinPadOpen() const = 0;
  // The panel's scene object (made on first use, kept across scene loads).
  virtual GameObject* panelObject() = 0;
};

}  // namespace Engine::Ports
