#pragma once
#include <string_view>

#include "engine/core/Handle.hpp"
#include "engine/core/LayerMask.hpp"
#include "engine/maths/Vector3.hpp"
#include "game/ActionDelegate.hpp"
#include "game/MovingObject.hpp"
#include "game/SoundType.hpp"
#include "packages/propertytween/PropertyTween.hpp"

namespace Engine {
class Collider2D;
}

// A moving object that falls back to the ground: picked, it rises at once and plays its pick sound;
// released, it hands itself to App's GravityManager, which lets it fall onto the ground below its
// bottom and plays the drop sound when it lands. Main thread only.
class GravityObject : public MovingObject {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "GravityObject";

  SoundType m_PickSound = SoundType::Pick;
  SoundType m_DropSound = SoundType::Drop;
  // The object's 2D collider, taken at start.
  Engine::Handle<Engine::Collider2D> m_Collider;
  bool m_UseGravity = true;
  // Read by the gift machine and the recycling bin.
  bool m_CanMakeGift = true;
  bool m_CanRecycle = true;
  // True during a fall.
  bool m_IsFalling = false;
  // The layers of the ground colliders: layer 8 only by default.
  Engine::LayerMask m_Mask = 256;
  PropertyTween::Method m_FallMethod = PropertyTween::Method::EaseIn;
  // Runs when the object lands, when set (other components set it).
  ActionDelegate m_HitGroundDelegate;

  // The ordered object's start, m_Collider taken, then a silent fall unless the object is ordered
  // where it stands (m_DontUseGravityOnStart) or does not use gravity.
  void Start() override;
  // The start for objects made at run time.
  void ManualInit();
  // ApplyDownOffset, the moving object's down, then PickSound.
  void ActionDown(Engine::Vector3 mousePosition) override;
  // The moving object's up, then ApplyGravity(true) when m_UseGravity.
  void ActionUp(Engine::Vector3 mousePosition) override;

  // Writes m_UseGravity into every GravityObject of the scene object.
  void EnableGravity(bool value);
  // Writes m_IsFalling into every GravityObject of the scene object.
  void SetFalling(bool value);

  // Hands the object to App's GravityManager with no offset; nothing without one.
  virtual void ApplyGravity(bool withsound);
  // One-shots of m_PickSound and m_DropSound through App's sound manager.
  virtual void PickSound();
  virtual void DropSound();

  // The scene object of the ground that the nearest of the three ground rays meets (the later ray on
  // a tie); null when that ray meets nothing.
  Engine::GameObject* GetGroundObject();
  // Rides in the elevator cabin: parented under it, with a Down event on itself (distance 1) that
  // parents it back under the current floor's object at the next touch and then removes itself.
  void MoveToElevator();

  void VisitFields(Engine::FieldVisitor& v) override;
};
