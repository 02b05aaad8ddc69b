#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "External/Services/Developerconsole/Runtime/PopupMessage.hpp"
#include "External/Services/Developerconsole/Runtime/SwipeSequence.hpp"
#include "External/Services/Utils/Runtime/Functional/FpLibFuture/Future.hpp"
#include "External/Services/Utils/Runtime/Functional/FpLibFuture/Promise.hpp"
#include "External/Services/Utils/Runtime/Functional/IRxObservable.hpp"
#include "External/Services/Utils/Runtime/Functional/Option.hpp"
#include "External/Services/Utils/Runtime/Functional/Unit.hpp"
#include "engine/core/Handle.hpp"

namespace Engine {
class GameObject;
}

namespace Fablet::core::reactive {
template <class A>
class IRxRef;
template <class A>
class IRxVal;
}  // namespace Fablet::core::reactive

namespace Quillon::Services::DevConsole {

// The hidden developer console over the debug panel: other parts of the app add buttons and options
// to it, and it shows result messages. The panel opens after the secret gesture (SwipeSequence over a
// 2 x 2 grid within 2 s) and the PIN, both build settings that are never logged. One console per
// engine context, living as long as it. Main thread only.
class DevConsole : public std::enable_shared_from_this<DevConsole> {
 public:
  static constexpr std::string_view QUALITY_CONTROL = "QUALITY CONTROL";
  using SceneObject = Functional::Option<Engine::Handle<Engine::GameObject>>;

  // The console; the first read creates it and starts the gesture detector.
  static const std::shared_ptr<DevConsole>& Instance();

  // A button entry in the category, sort priority 0, running onClick when pressed.
  void CreateButton(std::string title, std::string category, std::function<void()> onClick);
  // A value entry (a toggle for bool) in the category, sort priority 0; T is bool, int32_t, float or
  // std::string. attributes are the panel's display hints and may be empty.
  template <class T>
  void CreateOption(std::string title, std::string category, std::function<T()> getter, std::function<void(T)> setter,
                    std::vector<std::string> attributes = {});
  // Shows the message popup, instantiating the "PopupMessage" template when there is none alive.
  void ShowMessage(const std::string& title, const std::string& description, PopupMessage::MessageStyle style);
  // Some(the panel's scene object) while the panel is visible, None while hidden. Built on the first
  // read that finds the panel's object; when it is not there the read logs an error and gives a
  // constant None, and the next read searches again.
  std::shared_ptr<Fablet::core::reactive::IRxVal<SceneObject>> isOpenRx();
  // Completes the first time a correct PIN opens the panel.
  const Fablet::core::concurrent::Future<Functional::Unit>& onFirstOpen() const { return onFirstOpen_; }
  // Pushed when the gesture is recognised, and when a correct PIN opened the panel.
  static Functional::IRxObservable<Functional::Unit>& onSwipeSequenceComplete();
  static Functional::IRxObservable<Functional::Unit>& onPinComplete();
  // Asks for the PIN in the panel's PIN pad: a right one shows the panel (with its entry code), a wrong
  // or cancelled one closes the pad. After kFreeWrongPins wrong answers in a row the pad stays closed
  // (a logged warning instead) for kFirstClosedSeconds of real time, twice as long after each further
  // wrong answer; a right PIN starts the count again.
  void ShowPinLock();

  static constexpr int32_t kFreeWrongPins = 5;
  static constexpr double kFirstClosedSeconds = 60;

  // The message popup, once shown (null before, or after it was destroyed).
  const Engine::Handle<PopupMessage>& popupMessage() const { return popupMessage_; }

 private:
  DevConsole();
  void OnPinResult(bool correct);

  std::shared_ptr<Fablet::core::concurrent::Promise<Functional::Unit>> onFirstOpenPromise_;
  Fablet::core::concurrent::Future<Functional::Unit> onFirstOpen_;
  std::shared_ptr<SwipeSequence> swipeSequence_;
  std::shared_ptr<Fablet::core::reactive::IRxRef<SceneObject>> _isOpenRx;
  Engine::Handle<PopupMessage> popupMessage_;
  int32_t wrongPins_ = 0;
  double padClosedUntil_ = 0;  // real time since start-up
};

extern template void DevConsole::CreateOption<bool>(std::string, std::string, std::function<bool()>,
                                                    std::function<void(bool)>, std::vector<std::string>);
extern template void DevConsole::CreateOption<int32_t>(std::string, std::string, std::function<int32_t()>,
                                                       std::function<void(int32_t)>, std::vector<std::string>);
extern template void DevConsole::CreateOption<float>(std::string, std::string, std::function<float()>,
                                                     std::function<void(float)>, std::vector<std::string>);
extern template void DevConsole::CreateOption<std::string>(std::string, std::string, std::function<std::string()>,
                                                           std::function<void(std::string)>, std::vector<std::string>);

}  // namespace Quillon::Services::DevConsole
