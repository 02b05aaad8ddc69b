#pragma once
#include <string_view>

#include "engine/core/Handle.hpp"
#include "engine/maths/Vector3.hpp"
#include "game/InteractableObject.hpp"

namespace Engine {
class AudioSource;
class Collider2D;
}  // namespace Engine

// The broom: its looping swish plays while it is held, as loud as it moves fast (full at 10 units a
// second), and every pass over a "Fallen" splat fades it by 0.2 until it is swept away. Its object's
// own dragging component moves it. Main thread only.
class Broom : public InteractableObject {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "Broom";

  static constexpr float kFullSpeed = 10;
  static constexpr float kFade = 0.2f;

  // The current volume.
  float m_Volume = 0;
  Engine::Vector3 m_LastPosition;
  // Its own looping sweep sound.
  Engine::Handle<Engine::AudioSource> m_SoundSource;

  // The ordered object's start; the sound source taken.
  void Start() override;
  // The sweep sound starts, then the base down.
  void ActionDown(Engine::Vector3 mousePosition) override;
  // The base stay, then the volume eases halfway toward the speed's.
  void ActionStay(Engine::Vector3 mousePosition) override;
  // The sweep sound stops, then the base up.
  void ActionUp(Engine::Vector3 mousePosition) override;
  // A "Fallen" splat loses 0.2 of alpha and is destroyed at 0 or below.
  void OnTriggerEnter2D(Engine::Collider2D* other) override;

  void VisitFields(Engine::FieldVisitor& v) override;
};
