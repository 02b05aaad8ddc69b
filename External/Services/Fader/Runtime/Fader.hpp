#pragma once
#include <functional>
#include <memory>
#include <string_view>
#include <utility>

#include "External/Services/Fader/Runtime/FaderObjectBase.hpp"
#include "External/Services/Utils/Runtime/Functional/Option.hpp"
#include "External/Services/Utils/Runtime/InstanceComponent.hpp"
#include "engine/cameras/Camera.hpp"
#include "engine/core/Handle.hpp"

// The screen fader, on the root of the template "Fader": hosts the current fade object and ticks it
// every frame. Reached through Instance(). Main thread only.
class Fader : public InstanceComponent<Fader> {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "Fader";

  // Keeps Some(uiCamera) for the fade objects.
  void Init(Engine::Handle<Engine::Camera> uiCamera) { uiCamera_ = Quillon::Services::Functional::Option<Engine::Handle<Engine::Camera>>::Some(std::move(uiCamera)); }
  const Quillon::Services::Functional::Option<Engine::Handle<Engine::Camera>>& uiCamera() const { return uiCamera_; }

  // Destroys the current fade object (also when it is the one given; its pending action never runs),
  // makes the given one current, starts it out under this object with the UI camera, then fades it in.
  // The fade object must not be null.
  virtual void FadeIn(std::shared_ptr<FaderObjectBase> fadeObject, std::function<void()> action);
  // Fades the current object out; without one nothing happens and the action never runs.
  virtual void FadeOut(std::function<void()> action = {});

  void Update() override;

  // The current fade object; null until the first FadeIn.
  const std::shared_ptr<FaderObjectBase>& fadeObject() const { return m_Fader; }

 private:
  std::shared_ptr<FaderObjectBase> m_Fader;
  Quillon::Services::Functional::Option<Engine::Handle<Engine::Camera>> uiCamera_;
};
