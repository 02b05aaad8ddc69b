#pragma once
#include <string_view>

#include "engine/audio/AudioClip.hpp"
#include "engine/core/Handle.hpp"
#include "engine/maths/Vector3.hpp"
#include "game/InteractableObject.hpp"

class TweenScale;
namespace Engine {
class AudioSource;
}

// The changing room's curtains: a tap pulls them aside (shrunk, with the ground collider behind them
// on) or back (unit scale), each way with its sound. They start open. Main thread only.
class Curtains : public InteractableObject {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "Curtains";

  Engine::Handle<Engine::AudioClip> m_OpenSound;
  Engine::Handle<Engine::AudioClip> m_CloseSound;
  Engine::Handle<Engine::AudioSource> m_Source;
  bool m_IsShrinked = false;
  Engine::Handle<TweenScale> m_Tween;
  Engine::Vector3 m_ShrinkedScale = Engine::Vector3::one;
  Engine::Handle<Engine::GameObject> m_GroundCollider;

  // Takes its sound source and scale tween; hides the ground collider.
  void Start() override;
  void ActionClick(Engine::Vector3 mousePosition) override;
  // Tweens from the unit scale to m_ShrinkedScale (shrinked) or back, from the start.
  void ToggleScale(bool shrinked);

  void VisitFields(Engine::FieldVisitor& v) override;
};
