#pragma once
#include <string_view>
#include <utility>

#include "External/Services/Utils/Runtime/Functional/Option.hpp"
#include "engine/cameras/Camera.hpp"
#include "engine/core/Behaviour.hpp"
#include "engine/core/Handle.hpp"

// The screen fader, on the root of the template "Fader". Main thread only.
class Fader : public Engine::Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "Fader";

  // Keeps Some(uiCamera) for the fader objects.
  void Init(Engine::Handle<Engine::Camera> uiCamera) { uiCamera_ = Quillon::Services::Functional::Option<Engine::Handle<Engine::Camera>>::Some(std::move(uiCamera)); }
  const Quillon::Services::Functional::Option<Engine::Handle<Engine::Camera>>& uiCamera() const { return uiCamera_; }

 private:
  Quillon::Services::Functional::Option<Engine::Handle<Engine::Camera>> uiCamera_;
};
