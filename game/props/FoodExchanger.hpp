#pragma once
#include <string_view>
#include <vector>

#include "engine/core/Handle.hpp"
#include "engine/core/Routine.hpp"
#include "game/InteractableObject.hpp"
#include "game/SoundType.hpp"
#include "game/props/ChangableObject.hpp"

namespace Engine {
class Collider2D;
class ParticleSystem;
class Transform;
}  // namespace Engine

// The kitchen machine that turns one food into another: a food tagged "FoodExchangable" or
// "FoodExchangableNoEat" released over its opening (reach 5) is matched by its sprite against the
// recipes; the first matching one swallows it and, 2.4 s after it has shrunk into the machine, pops
// out that recipe's next output in front of it. While an exchange runs the machine takes nothing.
// Main thread only.
class FoodExchanger : public InteractableObject {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "FoodExchanger";

  static constexpr float kEventDistance = 5;
  static constexpr float kSwallowSeconds = 0.3f;
  static constexpr float kShrinkSeconds = 0.2f, kShrinkDelay = 0.1f;
  static constexpr float kOutputDelay = 2.4f;
  static constexpr float kOutputSeconds = 0.3f;
  static constexpr float kOutputScatter = 0.2f;

  SoundType m_Sound = SoundType::FoodExchanger;
  // The emitters of the children "Particle_flow" and "Particle".
  Engine::Handle<Engine::ParticleSystem> m_ParticleTop;
  Engine::Handle<Engine::ParticleSystem> m_Particles;
  std::vector<ChangableObject> m_Changables;
  // The output of the running exchange, or none.
  Engine::Handle<Engine::GameObject> m_CreateObject;
  // The food over the opening, or none.
  Engine::Handle<Engine::GameObject> m_CurrentTargetObject;
  // The children "DestroyPosition" and "CreatePosition".
  Engine::Handle<Engine::Transform> m_DestroyPosition;
  Engine::Handle<Engine::Transform> m_CreatePosition;
  // Ready for a food.
  bool m_CanChange = true;

  // The ordered object's start, then the children above.
  void Start() override;
  // The base click, the machine's animation, its particles and its sound.
  void ActionClick(Engine::Vector3 mousePosition) override;
  // While ready, a food of the two tags waits for its release over the machine.
  void OnTriggerEnter2D(Engine::Collider2D* other) override;
  // While ready, a food of the two tags that leaves no longer waits.
  void OnTriggerExit2D(Engine::Collider2D* other) override;

  void VisitFields(Engine::FieldVisitor& v) override;

 private:
  // The sound, then the first recipe that matches the food swallows it; nothing while an exchange
  // runs. A matching recipe without outputs is a logged error and leaves the machine ready.
  void OnReleased(Engine::GameObject* food);
  // The food's fall off and its creator gone, it moves into the machine and shrinks; then Swallowed.
  void Swallow(Engine::GameObject* food);
  // The food destroyed, the animation and particles, and the output after 2.4 s.
  void Swallowed(Engine::GameObject* food);
  Engine::Routine OutputAfterDelay();
  // A copy of m_CreateObject grows out of "CreatePosition" and lands at its template's x (both
  // scattered alike); the machine is ready again when it has landed.
  void Output();
  void PlayAnimation();
  // The top flow for 0.1 s, then after 0.9 s the main particles for 1.4 s.
  Engine::Routine ParticlesRoutine();
};
