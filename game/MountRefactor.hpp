#pragma once
#include <string_view>

#include "engine/core/Handle.hpp"
#include "engine/maths/Vector3.hpp"
#include "game/ExpressionType.hpp"
#include "game/GravityObject.hpp"
#include "game/MountType.hpp"
#include "game/SoundType.hpp"

class Character;
class CharacterTrigger;
namespace Engine {
class Transform;
}

// An item a character wears or holds: a character trigger that accepts its m_Type parents it to a
// bone with the local pose m_Position, m_Rotation, m_Scale while it is worn, and restores the pose
// taken at start when it comes off. Main thread only.
class MountRefactor : public GravityObject {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "MountRefactor";

  // The expression the wearer shows when it is put on; Neutral for none.
  ExpressionType m_Emotion = ExpressionType::Neutral;
  // Touching the worn item takes it off.
  bool m_CanUnmount = true;
  bool m_HasMountSound = false;
  SoundType m_SoundType = SoundType::None;
  MountType m_Type = MountType::Hat;
  bool m_IsMounted = false;
  // The trigger wearing it.
  Engine::Handle<CharacterTrigger> m_Trigger;
  Engine::Vector3 m_Position;
  // Euler degrees, as m_InitRotation.
  Engine::Vector3 m_Rotation;
  Engine::Vector3 m_Scale{1, 1, 1};
  Engine::Vector3 m_InitRotation;
  Engine::Vector3 m_InitScale{1, 1, 1};

  // The gravity object's start, then the local rotation and scale taken as the initial ones.
  void Start() override;

  // Parents the item under t.
  virtual void SetParent(Engine::Transform* t);
  // Off: no trigger, the initial rotation and scale back ((1, 1, 1) for a shoe pair), not mounted,
  // colliders on.
  virtual void ResetVisual(CharacterTrigger* trigger);
  // On: the trigger kept, mounted, the worn pose, colliders off.
  virtual void ApplyMountVisual(CharacterTrigger* trigger);
  // m_SoundType when m_HasMountSound.
  virtual void MountSound();
  // ApplyMountVisual turned round: rotation (x, y + 180, z), position (−x, y, −z).
  virtual void ApplyReversedMountVisual(CharacterTrigger* trigger);

  // Switches the item's 2D colliders only when it cannot be unmounted: a removable item stays
  // touchable while worn.
  void EnableColliders(bool value);
  // The character wearing it: its trigger's; null when not worn (an addition).
  Character* Wearer() const;

  void VisitFields(Engine::FieldVisitor& v) override;

 protected:
  // The worn pose: trigger, mounted, rotation, scale and position set, colliders off.
  void ApplyPose(CharacterTrigger* trigger, Engine::Vector3 rotation, Engine::Vector3 scale, Engine::Vector3 position);
};
