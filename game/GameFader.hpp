#pragma once
#include <string_view>

#include "External/Services/Fader/Runtime/FaderObjectBase.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Handle.hpp"

// The cover of the game's own scene changes: a copy of the resource template "GameFader" under the
// fader, its sprites tinted white at the fade's opacity, fading at 1.3 opacity units per second.
// Held by shared_ptr; ticked by the Fader. Main thread only.
class GameFader : public FaderObjectBase {
 public:
  static constexpr std::string_view kTemplate = "GameFader";
  static constexpr float kSpeed = 1.3f;

  // The copy of the template; null before StartOut, after Destroy, or when the template is missing
  // (a logged error: the fade then runs without a cover).
  Engine::Handle<Engine::GameObject> m_Object;

  void StartOut(const Engine::Handle<Engine::Transform>& destination,
                const Quillon::Services::Functional::Option<Engine::Handle<Engine::Camera>>& uiCamera) override;
  // Every sprite view on an active object of the copy becomes white with the opacity.
  void SetAlpha(float a) override;
  void EndOfFader() override;
  // Destroys the copy, if any.
  void Destroy() override;
};
