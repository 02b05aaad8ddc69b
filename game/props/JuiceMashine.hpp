#pragma once
#include <string_view>

#include "engine/core/Handle.hpp"
#include "engine/core/LayerMask.hpp"
#include "engine/core/Routine.hpp"
#include "engine/maths/Color.hpp"
#include "game/InteractableObject.hpp"
#include "game/SoundType.hpp"

class FillWaterToGlass;
namespace Engine {
class Animator;
class MessageTable;
class ParticleSystem;
class Transform;
}  // namespace Engine

// The juice machine: a fruit (or food) with a colour that is released into it is drawn in and
// destroyed; the machine runs a second, then pours juice of the last colour that entered it into
// the vessel under its spout, 0.02 a rendered frame (51 frames), or runs a second more over nothing.
// Each intake runs on its own. Main thread only.
class JuiceMashine : public InteractableObject {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "JuiceMashine";

  static constexpr float kRunSeconds = 1;
  static constexpr float kIntakeSeconds = 0.4f;
  static constexpr float kFillStep = 0.02f;

  // The colour of the next juice: that of the last fruit that entered the trigger.
  Engine::Color m_Color{1, 1, 1, 1};
  // "MovePosition" and "MovePosition2": the way into the machine.
  Engine::Handle<Engine::Transform> m_PreInMashinePosition;
  Engine::Handle<Engine::Transform> m_InMashinePosition;
  // The animator of "Pivot", enabled only while the machine works.
  Engine::Handle<Engine::Animator> m_Animator;
  // The spout "Particle".
  Engine::Handle<Engine::ParticleSystem> m_Particle;
  Engine::LayerMask m_MaskWater;
  SoundType m_SoundWork = SoundType::JuiceMashine;
  SoundType m_SoundRun = SoundType::JuiceMashine;

  static void RegisterMessages(Engine::MessageTable& table);
  // Finds its parts, animator off and spout closed, then the ordered object's start.
  void Start() override;
  // The work sound and a second of animation, then the base click.
  void ActionClick(Engine::Vector3 mousePosition) override;
  // A fruit with a colour gives it at once and is taken in when released here.
  void OnTriggerEnter2D(Engine::Collider2D* other) override;
  void OnTriggerExit2D(Engine::Collider2D* other) override;
  // Shrinks obj toward "MovePosition" (0.4 s), then MoveToMashine.
  void PreMoveToMashine(Engine::GameObject* obj);
  // Shrinks obj into "MovePosition2" (0.4 s), then starts MakeJuice and destroys obj.
  void MoveToMashine(Engine::GameObject* obj);
  // A second of work, then the pour into the vessel under the spout.
  Engine::Routine MakeJuice();
  // Gives the vessel the spout's colour and fills it, 0.02 a rendered frame, to the full.
  Engine::Routine EnableParticles(Engine::Handle<FillWaterToGlass> vessel);
  void StopAnimator();

  void VisitFields(Engine::FieldVisitor& v) override;

 private:
  void EnableAnimator(bool on);
  void SpoutOn(bool on);
};
