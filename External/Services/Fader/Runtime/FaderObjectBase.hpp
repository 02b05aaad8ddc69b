#pragma once
#include <cstdint>
#include <functional>

#include "External/Services/Utils/Runtime/Functional/Option.hpp"
#include "engine/cameras/Camera.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Transform.hpp"

// One exchangeable screen cover of the Fader, made by the game: it fades in (covers) or out over
// frames, starting 5 frames after the request, at m_Speed opacity units per second of scaled time,
// and runs the request's action once it has ended (StepFade). A new request replaces the action and
// restarts the wait from the current opacity. Held by shared_ptr; ticked by its Fader. Main thread
// only.
class FaderObjectBase {
 public:
  FaderObjectBase() = default;
  FaderObjectBase(const FaderObjectBase&) = delete;
  FaderObjectBase& operator=(const FaderObjectBase&) = delete;
  virtual ~FaderObjectBase() = default;

  // Made current by the fader under `destination`: opacity 0.
  virtual void StartOut(const Engine::Handle<Engine::Transform>& destination,
                        const Quillon::Services::Functional::Option<Engine::Handle<Engine::Camera>>& uiCamera);
  // Shows the opacity, which may lie slightly beyond 0..1 on a fade's last step; nothing here.
  virtual void SetAlpha(float /*alpha*/) {}
  virtual void FadeIn(std::function<void()> action);
  virtual void FadeOut(std::function<void()> action);
  // One frame of the running fade.
  virtual void Update();
  // A fade out has ended; nothing here.
  virtual void EndOfFader() {}
  // The fader lets go of it; nothing here.
  virtual void Destroy() {}

  static constexpr int32_t kWaitFrames = 5;

  Engine::Handle<Engine::Transform> m_Fader;
  float m_Alpha = 0;
  // 1 fading in, -1 fading out, 0 idle.
  int32_t m_Direction = 0;
  std::function<void()> m_Action;
  int32_t m_Wait = 0;
  float m_Speed = 1;

 private:
  void Request(int32_t direction, std::function<void()> action);
};
