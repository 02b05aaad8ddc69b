#pragma once
#include <string_view>

#include "engine/core/Handle.hpp"
#include "engine/maths/Vector3.hpp"
#include "game/GravityObject.hpp"

class TweenPosition;
class TweenRotation;
namespace Engine {
class ParticleSystem;
}

// The wall's fire extinguisher: held, it tilts, sprays and hisses; released it falls, or glides back
// to its hook when let go over its holder. Main thread only.
class FireExtinguisher : public GravityObject {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "FireExtinguisher";

  static constexpr float kTiltDegrees = -45;

  // Over its holder now (set by the holder).
  bool m_InTrigger = false;
  // Its hook: the world position at start.
  Engine::Vector3 m_StartPosition;
  // The spray of the child "Fire_Extinguisher1/Particles".
  Engine::Handle<Engine::ParticleSystem> m_Particles;
  // The tilt of the child "Fire_Extinguisher1".
  Engine::Handle<TweenRotation> m_TweenRotation;
  // Its own world-position tween, the glide back to the hook.
  Engine::Handle<TweenPosition> m_TweenReturn;

  // Takes its parts, the spray off, the gravity object's start, then back on its hook.
  void Start() override;
  // The hiss, the tilt and the spray, then the gravity object's down.
  void ActionDown(Engine::Vector3 mousePosition) override;
  // The hiss, tilt and spray end, the gravity object's up, then the glide home when over the holder.
  void ActionUp(Engine::Vector3 mousePosition) override;
  // Tilts from upright to −45 degrees (open) or back, from the start.
  void EnableTweenRotation(bool open);
  // Glides from where it is to the hook, from the start.
  void EnableTweenReturn();

  void VisitFields(Engine::FieldVisitor& v) override;

 private:
  void Spray(bool on);
};
