/*
 * Keeps a debug panel's entries, visibility and PIN pad in memory for a caller to drive. Entries
 * are stored in insertion order and sorted afresh for each listing; lookups by title walk that
 * listing, so among equal titles the one listed first wins. Visibility and PIN answers change the
 * state at once but are reported through PortScheduler a frame later, so no listener runs inside
 * the call that caused the change.
 */
#include "engine/ports/LocalDebugPanel.hpp"

#include <algorithm>

#include "engine/core/GameObject.hpp"
#include "engine/core/Object.hpp"
#include "engine/ports/PortScheduler.hpp"

namespace Engine::Ports {

namespace {

// The result points into the given vector, so the pointers are good only until an entry is added
// to it.
template <class Entry>
std::vector<const Entry*> Sorted(const std::vector<Entry>& entries) {
  std::vector<const Entry*> sorted;
  for (const Entry& e : entries) sorted.push_back(&e);
  // Category outranks priority: "A" with priority 2 comes before "B" with priority 1. Stability
  // keeps insertion order among full ties.
  std::stable_sort(sorted.begin(), sorted.end(), [](const Entry* a, const Entry* b) {
    if (a->category != b->category) return a->category < b->category;
    return a->sortPriority < b->sortPriority;
  });
  return sorted;
}

}  // namespace

void LocalDebugPanel::AddButton(DebugButton button) { buttons_.push_back(std::move(button)); }
void LocalDebugPanel::AddOption(DebugOption option) { options_.push_back(std::move(option)); }

void LocalDebugPanel::Show(bool requireEntryCode) {
  entryCodeRequired_ = requireEntryCode;
  SetVisible(true);
}

void LocalDebugPanel::Hide() { SetVisible(false); }

// The flag changes at once; the event arrives at the next frame begin, as the SDK's would.
void LocalDebugPanel::SetVisible(bool visible) {
  // Showing a visible panel raises no event, though Show has already updated entryCodeRequired_.
  if (visible_ == visible) return;
  visible_ = visible;
  // The value is captured, so Show and Hide within one frame still report true and false
  // separately. The panel must outlive the callback, which holds this.
  PortScheduler::current().AfterFrames(1, [this, visible] { visibilityChanged_.Invoke(visible); });
}

// A request that is already open is replaced, and its callback is never called.
void LocalDebugPanel::ShowPinPad(PinRequest request) { pinPad_ = std::move(request); }
// Unlike CancelPin, this drops the request without telling its callback.
void LocalDebugPanel::ClosePinPad() { pinPad_.reset(); }

GameObject* LocalDebugPanel::panelObject() {
  if (!object_) {
    GameObject* object = GameObject::Create(std::string(kObjectName));
    Object::DontDestroyOnLoad(object);
    object_ = object;
  }
  return object_.get();
}

std::vector<const DebugButton*> LocalDebugPanel::buttons() const { return Sorted(buttons_); }
std::vector<const DebugOption*> LocalDebugPanel::options() const { return Sorted(options_); }

bool LocalDebugPanel::PressButton(std::string_view title) {
  for (const DebugButton* button : buttons())
    if (button->title == title) return Press(*button);
  return false;
}

bool LocalDebugPanel::PressButton(std::string_view category, std::string_view title) {
  for (const DebugButton* button : buttons())
    if (button->category == category && button->title == title) return Press(*button);
  return false;
}

// The action is copied first: it may add buttons, which moves the entries.
bool LocalDebugPanel::Press(const DebugButton& button) {
  std::function<void()> action = button.action;
  if (action) action();
  return true;
}

bool LocalDebugPanel::SetOption(std::string_view title, const DebugValue& value) {
  for (const DebugOption* option : options())
    if (option->title == title) {
      // An option without a setter still counts as found.
      if (option->setter) option->setter(value);
      return true;
    }
  return false;
}

bool LocalDebugPanel::SubmitPin(const std::vector<int32_t>& digits) {
  if (!pinPad_) return false;
  // Length and order both matter: 1, 2 does not match 1, 2, 3. A wrong answer closes the pad too.
  AnswerPin(digits == pinPad_->digits);
  return true;
}

bool LocalDebugPanel::CancelPin() {
  if (!pinPad_ || !pinPad_->allowCancel) return false;
  AnswerPin(false);
  return true;
}

void LocalDebugPanel::AnswerPin(bool correct) {
  if (!pinPad_) return;
  // The callback is moved out first because the reset destroys the request that holds it.
  std::function<void(bool)> onResult = std::move(pinPad_->onResult);
  pinPad_.reset();
  if (onResult) PortScheduler::current().AfterFrames(1, [onResult, correct] { onResult(correct); });
}

}  // namespace Engine::Ports
