#pragma once
#include <cstdint>
#include <string_view>

#include "engine/maths/Vector3.hpp"
#include "game/GravityObject.hpp"
#include "game/MountType.hpp"

class CharacterTrigger;

// The older standalone mountable item, which character triggers do not use: worn with the local
// pose of its settings, restored to its start rotation and scale when taken off. Main thread only.
class Mount : public GravityObject {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "Mount";

  bool m_IsMounted = false;
  MountType m_Type = MountType::Hat;
  Engine::Vector3 m_Position;
  Engine::Vector3 m_Rotation;
  Engine::Vector3 m_Scale{1, 1, 1};
  int32_t m_InTriggerCount = 0;
  Engine::Vector3 m_StartRotation;
  Engine::Vector3 m_StartScale{1, 1, 1};

  // The gravity object's start, the start rotation and scale taken, no auto-destructing events.
  void Start() override;
  // The floor of the trigger's character, the start rotation and scale, not mounted.
  virtual void ResetVisual(CharacterTrigger* trigger);
  // PlayMountSound, mounted, the pose of the settings.
  virtual void ApplyMountVisual(CharacterTrigger* trigger);
  // The same turned round: rotation (x, y + 180, z), position (−x, y, −z).
  virtual void ApplyReversedMountVisual(CharacterTrigger* trigger);
  // The sound PickHand.
  virtual void PlayMountSound();

  void VisitFields(Engine::FieldVisitor& v) override;

 private:
  void ApplyPose(Engine::Vector3 rotation, Engine::Vector3 position);
};
