#pragma once
#include <memory>
#include <string_view>

#include "External/Services/Utils/Runtime/Functional/IRxObservable.hpp"
#include "External/Services/Utils/Runtime/Functional/Subject.hpp"
#include "engine/core/Behaviour.hpp"

// Turns the engine's application focus notices into a stream: true when the app gains focus, false
// when it loses it.
class OnApplicationFocusForwarder final : public Engine::Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "OnApplicationFocusForwarder";

  // Subscribers get every change in subscription order on the main thread; one that throws stops that
  // delivery to the later ones.
  std::shared_ptr<Quillon::Services::Functional::IRxObservable<bool>> onApplicationFocusChanged() const {
    return _onApplicationFocusChanged;
  }

  void OnApplicationFocus(bool focused) override;

 private:
  std::shared_ptr<Quillon::Services::Functional::Subject<bool>> _onApplicationFocusChanged =
      std::make_shared<Quillon::Services::Functional::Subject<bool>>();
};
