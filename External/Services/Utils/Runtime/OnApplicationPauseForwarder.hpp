#pragma once
#include <memory>
#include <string_view>

#include "External/Services/Utils/Runtime/Functional/IRxObservable.hpp"
#include "External/Services/Utils/Runtime/Functional/Subject.hpp"
#include "engine/core/Behaviour.hpp"

// Turns the engine's application pause notices into a stream: true when the app is paused, false
// when it resumes.
class OnApplicationPauseForwarder final : public Engine::Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "OnApplicationPauseForwarder";

  // Subscribers get every change in subscription order on the main thread; one that throws stops that
  // delivery to the later ones.
  std::shared_ptr<Quillon::Services::Functional::IRxObservable<bool>> onApplicationPauseChanged() const {
    return _onApplicationPauseChanged;
  }

  void OnApplicationPause(bool paused) override;

 private:
  std::shared_ptr<Quillon::Services::Functional::Subject<bool>> _onApplicationPauseChanged =
      std::make_shared<Quillon::Services::Functional::Subject<bool>>();
};
