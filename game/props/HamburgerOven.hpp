#pragma once
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.hpp"
#include "engine/core/Handle.hpp"

namespace Engine {
class AudioSource;
class Collider2D;
class GameObject;
class ParticleSystem;
}  // namespace Engine

// The grill: it sizzles (particles and sound) while food tagged "Food", "FoodExchangable" or
// "Potatoes" lies on it, and makes that food eatable. Eaten or destroyed food stays in its list but no
// longer keeps the grill on. Main thread only.
class HamburgerOven : public Engine::Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "HamburgerOven";

  // The object carrying the emitter.
  Engine::Handle<Engine::GameObject> m_Particle;
  Engine::Handle<Engine::AudioSource> m_Audio;
  // The food lying on the grill, in arrival order.
  std::vector<Engine::Handle<Engine::GameObject>> m_Hamburgers;
  // The emitter whose emission module the grill switches, taken at start.
  Engine::Handle<Engine::ParticleSystem> m_Emision;

  void Start() override;
  // Food joins the list (once) and becomes eatable; then a non-empty list switches the grill on.
  void OnTriggerEnter2D(Engine::Collider2D* other) override;
  // Food leaves the list; then an empty list switches the grill off.
  void OnTriggerExit2D(Engine::Collider2D* other) override;
  // While on with a listed food, it stays on only while one of them still exists.
  void Update() override;
  // The emission and the sound source, each when present.
  void Enable(bool on);

  void VisitFields(Engine::FieldVisitor& v) override;
};
