#pragma once
#include <string_view>
#include <vector>

#include "engine/core/Handle.hpp"
#include "engine/core/Routine.hpp"
#include "engine/maths/Vector3.hpp"
#include "game/InteractableObject.hpp"
#include "game/SoundType.hpp"

class GravityObject;
namespace Engine {
class Transform;
}

// The drink machine: a down while ready shakes it and drops the front can of its row of three onto
// "DropTarget", where it lies on its side until touched; the row moves up and a new can joins at the
// back. The machine is ready again when the row has arrived (0.8 s + 0.3 s). Main thread only.
class DrinkBoxGroup : public InteractableObject {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "DrinkBoxGroup";

  static constexpr float kShakeSeconds = 0.8f;
  static constexpr float kShiftSeconds = 0.3f;
  static constexpr float kFallSeconds = 1.0f / 3.0f;
  // Seconds of turning per unit of drop height.
  static constexpr float kTurnSecondsPerUnit = 0.125f;
  static constexpr float kParticleSeconds = 1;

  SoundType m_Sound = SoundType::DrinkMashine;
  // The row: front (0), middle (1) and back (2).
  std::vector<Engine::Handle<Engine::GameObject>> m_Drinks;
  // The inactive can "DrinkReference" below it, the template of new cans.
  Engine::Handle<Engine::GameObject> m_DrinkReference;
  bool m_CanCreate = true;
  // "DropTarget" beside the machine: where a can lands.
  Engine::Handle<Engine::Transform> m_DropTarget;
  float m_RandomHeight = 0.08f;
  float m_RandomWidth = 0.15f;
  // "Particle1" and "Particle2" beside the machine.
  Engine::Handle<Engine::GameObject> m_Particle1;
  Engine::Handle<Engine::GameObject> m_Particle2;
  // The front, middle and back positions (world), taken from the row at start.
  Engine::Vector3 v1, v2, v3;

  // Finds the references and takes the row's positions, then the ordered object's start.
  void Start() override;
  // While interaction is on: the base down, and while ready the dispense and the sound.
  void ActionDown(Engine::Vector3 mousePosition) override;
  // Takes the front can out and shifts the row (a new can at the back); the row's arrival makes the
  // machine ready. Nothing without a row of three or the template.
  void CreateDrink();
  // Drops the can onto the landing point; landed, it lies on its side until touched.
  void AnimateFalling(GravityObject* g);
  // The scatter of the landing point: x in [−m_RandomWidth, m_RandomHeight], y in [0, m_RandomHeight].
  Engine::Vector3 GetRandomOffset() const;

  void VisitFields(Engine::FieldVisitor& v) override;

 private:
  Engine::Routine Dispense();
  Engine::Routine ShowParticles();
  void Landed(Engine::Handle<GravityObject> can, float turnSeconds);
};
