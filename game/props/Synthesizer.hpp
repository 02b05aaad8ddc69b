#pragma once
#include <string_view>

#include "engine/core/Handle.hpp"
#include "engine/maths/Vector2.hpp"
#include "game/SoundObject.hpp"

namespace Engine {
class Transform;
}

// The keyboard: a tap sounds its source at the pitch of the tapped key, from 0.5 at m_Lowest to
// 2.0 at m_Highest (beyond them, the nearer end). Main thread only.
class Synthesizer : public SoundObject {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "Synthesizer";

  static constexpr float kLowestPitch = 0.5f;
  static constexpr float kPitchRange = 1.5f;

  Engine::Handle<Engine::Transform> m_Lowest;
  Engine::Handle<Engine::Transform> m_Highest;

  // The pitch from the first 2D hit of the main camera's ray through the tapped point (unchanged
  // without a hit or a key), then the sound object's click.
  void ActionClick(Engine::Vector3 mousePosition) override;
  // P's place between A and B along AB, clamped to 0..1; 0 when A and B coincide.
  static float GetPointFactor(Engine::Vector2 a, Engine::Vector2 b, Engine::Vector2 p);

  void VisitFields(Engine::FieldVisitor& v) override;
};
