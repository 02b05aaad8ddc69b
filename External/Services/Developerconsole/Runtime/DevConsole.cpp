/*
 * Opens the debug panel in two steps: the swipe detector's event pushes the gesture subject and
 * asks for the PIN, then the pad's answer arrives in OnPinResult, which shows the panel or counts
 * towards the waiting time. Buttons, options and visibility pass straight through to the panel
 * port. The two subjects live per engine context outside the console, so listening to them does
 * not create it.
 */
#include "External/Services/Developerconsole/Runtime/DevConsole.hpp"

#include <algorithm>
#include <cmath>

#include "External/Services/Developerconsole/Runtime/DevConsoleLocks.hpp"
#include "External/Services/Utils/Runtime/Functional/FpLibFuture/FutureImpl.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/IRxRef.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/RxRef.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/RxValStatic.hpp"
#include "External/Services/Utils/Runtime/Functional/Subject.hpp"
#include "External/Services/Utils/Runtime/Log.hpp"
#include "engine/context/PerEngine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/ports/Ports.hpp"
#include "engine/scenes/Instantiate.hpp"
#include "engine/scenes/Resources.hpp"
#include "support/Exceptions.hpp"

namespace Quillon::Services::DevConsole {

namespace {

using Functional::Unit;

constexpr float kMaxSequenceSeconds = 2;
constexpr std::string_view kPinMessage = "Message to user here";
constexpr std::string_view kPopupTemplate = "PopupMessage";

Functional::Subject<Unit>& _onSwipeSequenceComplete() {
  static Engine::PerEngine<Functional::Subject<Unit>> subject;
  return *subject;
}

Functional::Subject<Unit>& _onPinComplete() {
  static Engine::PerEngine<Functional::Subject<Unit>> subject;
  return *subject;
}

}  // namespace

const std::shared_ptr<DevConsole>& DevConsole::Instance() {
  static Engine::PerEngine<std::shared_ptr<DevConsole>> _instance;
  std::shared_ptr<DevConsole>& console = *_instance;
  // The constructor is private, so make_shared cannot reach it. Ownership by a shared_ptr is also
  // what makes weak_from_this work in ShowPinLock.
  if (!console) console.reset(new DevConsole());
  return console;
}

DevConsole::DevConsole() {
  // Promise and future share this one object, so completing the promise is what readers of
  // onFirstOpen see.
  auto impl = std::make_shared<Fablet::core::concurrent::FutureImpl<Unit>>();
  onFirstOpenPromise_ = impl;
  onFirstOpen_ = Fablet::core::concurrent::Future<Unit>(std::shared_ptr<Fablet::core::concurrent::IHeapFuture<Unit>>(impl));
  // With 2 x 2 cells the gesture may use only the regions 0 to 3: 0 bottom left, 1 bottom right, 2
  // top left, 3 top right. Any other number could never match.
  swipeSequence_ = SwipeSequence::Create(2, 2, std::vector<int32_t>(Locks::gesture.begin(), Locks::gesture.end()),
                                         kMaxSequenceSeconds);
  // The detector is this console's own, so its handler cannot outlive the console.
  swipeSequence_->swipeSequenceComplete().Add([this] {
    // Pushed before the pad is asked for, so listeners hear of the gesture even while the pad
    // stays closed.
    _onSwipeSequenceComplete().Push(Unit::_);
    ShowPinLock();
  });
}

void DevConsole::CreateButton(std::string title, std::string category, std::function<void()> onClick) {
  Engine::Ports::debugPanel().AddButton({std::move(title), std::move(onClick), std::move(category), 0});
}

template <class T>
void DevConsole::CreateOption(std::string title, std::string category, std::function<T()> getter,
                              std::function<void(T)> setter, std::vector<std::string> attributes) {
  Engine::Ports::DebugOption option;
  option.title = std::move(title);
  option.getter = [getter = std::move(getter)] { return Engine::Ports::DebugValue(getter()); };
  option.setter = [setter = std::move(setter)](const Engine::Ports::DebugValue& value) {
    // The panel must hand back exactly the type T: get_if gives null for any other alternative, so
    // an int32_t sent to a float option throws and the setter does not run. No number is
    // converted.
    const T* typed = std::get_if<T>(&value);
    if (!typed) throw Support::InvalidCastException();
    setter(*typed);
  };
  option.category = std::move(category);
  option.attributes = std::move(attributes);
  Engine::Ports::debugPanel().AddOption(std::move(option));
}

// The template's body is visible only here, so each T needs an instantiation here and an extern
// declaration in the header; a new T without one fails at link time. T must also be an alternative
// of DebugValue.
template void DevConsole::CreateOption<bool>(std::string, std::string, std::function<bool()>, std::function<void(bool)>,
                                             std::vector<std::string>);
template void DevConsole::CreateOption<int32_t>(std::string, std::string, std::function<int32_t()>,
                                                std::function<void(int32_t)>, std::vector<std::string>);
template void DevConsole::CreateOption<float>(std::string, std::string, std::function<float()>,
                                              std::function<void(float)>, std::vector<std::string>);
template void DevConsole::CreateOption<std::string>(std::string, std::string, std::function<std::string()>,
                                                    std::function<void(std::string)>, std::vector<std::string>);

void DevConsole::ShowMessage(const std::string& title, const std::string& description,
                             PopupMessage::MessageStyle style) {
  // The handle tests false once the popup is destroyed, for instance with its scene, so the next
  // message builds a new one; otherwise the same popup is reused.
  if (!popupMessage_) {
    PopupMessage* original = Engine::Resources::Load<PopupMessage>(kPopupTemplate);
    popupMessage_ = Engine::Instantiate(Support::NotNull(original));
  }
  popupMessage_->Show(title, description, style);
}

std::shared_ptr<Fablet::core::reactive::IRxVal<DevConsole::SceneObject>> DevConsole::isOpenRx() {
  // Cached only after the panel's object was found, so that a read made too early does not fix the
  // answer at None.
  if (_isOpenRx) return _isOpenRx;
  Engine::Ports::IDebugPanel& panel = Engine::Ports::debugPanel();
  Engine::Handle<Engine::GameObject> object(Engine::GameObject::Find(Engine::Ports::IDebugPanel::kObjectName));
  if (!object) {
    Log::Error("DevConsole: the debug panel's scene object \"" + std::string(Engine::Ports::IDebugPanel::kObjectName) +
               "\" is not in the scene.");
    return Fablet::core::reactive::RxValStatic<>::A(SceneObject::None);
  }
  // Captures the handle found above, so later visibility changes need no new search by name.
  auto openOf = [object](bool visible) { return visible ? SceneObject::Some(object) : SceneObject::None; };
  _isOpenRx = Fablet::core::reactive::RxRef<>::A(openOf(panel.isVisible()));
  // The handler holds the value itself and not the console, so it needs no live console. The value
  // was seeded with the present visibility, so a panel that is already open starts as Some.
  panel.visibilityChanged().Add([rx = _isOpenRx, openOf](bool visible) { rx->set_value(openOf(visible)); });
  return _isOpenRx;
}

Functional::IRxObservable<Unit>& DevConsole::onSwipeSequenceComplete() { return _onSwipeSequenceComplete(); }
Functional::IRxObservable<Unit>& DevConsole::onPinComplete() { return _onPinComplete(); }

void DevConsole::ShowPinLock() {
  const double now = Engine::Time::realtimeSinceStartupAsDouble();
  if (now < padClosedUntil_) {
    // Rounded up, so 59.2 s left is logged as 60 and the message never says 0.
    const auto seconds = static_cast<int64_t>(std::ceil(padClosedUntil_ - now));
    Log::Warning("DevConsole: the PIN pad stays closed for " + std::to_string(seconds) + " s more after wrong PINs.");
    return;
  }
  Engine::Ports::PinRequest request;
  request.digits.assign(Locks::pin.begin(), Locks::pin.end());
  request.message = kPinMessage;
  request.allowCancel = true;
  // Held weakly because the pad may answer after the console is gone; the answer is then dropped.
  request.onResult = [console = weak_from_this()](bool correct) {
    if (auto held = console.lock()) held->OnPinResult(correct);
  };
  Engine::Ports::debugPanel().ShowPinPad(std::move(request));
}

void DevConsole::OnPinResult(bool correct) {
  Engine::Ports::IDebugPanel& panel = Engine::Ports::debugPanel();
  if (!correct) {
    panel.ClosePinPad();
    // Counted before the comparison: wrong answers 1 to 4 cost nothing, the fifth closes the pad
    // for 60 * 2^0 = 60 s, the sixth for 120 s and the seventh for 240 s. Waiting does not lower
    // the count, so one more wrong answer after the wait closes the pad again for twice as long.
    if (++wrongPins_ >= kFreeWrongPins) {
      // A minute, doubling with each further wrong answer; the exponent is capped so it stays finite.
      const int32_t doublings = std::min(wrongPins_ - kFreeWrongPins, 30);
      padClosedUntil_ =
          Engine::Time::realtimeSinceStartupAsDouble() + kFirstClosedSeconds * std::ldexp(1.0, doublings);
    }
    return;
  }
  wrongPins_ = 0;
  // The panel is shown first, so code run by the future or the subject finds it visible. Later
  // right PINs come through here too, hence TryComplete: only the first one completes the future,
  // while the subject is pushed each time.
  panel.Show(true);
  onFirstOpenPromise_->TryComplete(Unit::_);
  _onPinComplete().Push(Unit::_);
}

}  // namespace Quillon::Services::DevConsole
