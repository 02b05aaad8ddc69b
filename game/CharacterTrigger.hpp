#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Handle.hpp"
#include "engine/maths/Vector3.hpp"
#include "game/InteractableObject.hpp"
#include "game/MountType.hpp"

class Character;
class MountRefactor;
namespace Engine {
class Collider2D;
class GameObject;
}  // namespace Engine

// A place on a character that takes items: while a finger holds an item of an accepted type over
// its trigger, the item waits for its release (an Up event, reach 1), which mounts it, taking off a
// current item of the same type; a touch on the worn item takes it off again. A hand trigger also
// reaches out (its animator layer) for an arms-up item offered to it. Main thread only.
class CharacterTrigger : public InteractableObject {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "CharacterTrigger";

  static constexpr float kEventDistance = 1;
  // Reach of the take-off event that an accepted item carries.
  static constexpr float kTakeOffDistance = 3;
  static constexpr float kRecheckSeconds = 1;
  static constexpr int32_t kRightHandLayer = 2, kLeftHandLayer = 3;
  static constexpr float kNearHand = 0.5f, kFarFromHand = 0.8f;
  static constexpr float kReachPerSecond = 3;
  static constexpr float kDropSeconds = 0.2f;
  static constexpr float kDropRayLength = 100;
  // A trigger below its floor lays removed items this far above the floor's bottom edge.
  static constexpr float kAboveFloorEdge = 0.2f;

  // The owning character, set by its start-up.
  Engine::Handle<Character> m_Parent;
  // The current item; a template may preset it (worn at start).
  Engine::Handle<MountRefactor> m_MountedObject;
  std::vector<MountType> m_AvailableTypes;
  float m_CurrentHandWeight = 0;
  float m_HandWeightTarget = 0;
  // Countdown of the stay re-check.
  float m_Timer = 1;
  // 2 for a right hand, 3 for a left hand, 0 for other triggers.
  int32_t m_HandLayer = 0;
  // An arms-up item offered to this hand.
  Engine::Handle<MountRefactor> m_HandTarget;

  // The ordered object's start; a preset item is mounted silently with a take-off Down event (reach
  // 1); m_HandLayer from the trigger's name ("Right", "Left").
  void Start() override;
  // The weight of the hand's layer set again.
  void OnEnable() override;
  // Hand triggers: the hand's layer weight toward its target by at most 3 per second.
  void Update() override;

  // Unless the character is pressed: each pressed MountRefactor of an accepted type waits for its
  // release (an arms-up one is also the hand's target); an animating one is refused ("cant add on
  // locked") while the character holds the animation lock.
  void OnTriggerEnter2D(Engine::Collider2D* other) override;
  // The enter handling again once per second of fixed-step time.
  void OnTriggerStay2D(Engine::Collider2D* other) override;
  // Unless the character is pressed, the leaving object's items no longer wait for this trigger.
  void OnTriggerExit2D(Engine::Collider2D* other) final;

  // Takes off the current item unless nextMount is of another type (then both are worn): detached,
  // reset, on the character's floor, dropped (TweenMountDown). m_MountedObject keeps its value.
  virtual void RemoveCurrentMount(MountRefactor* nextMount, bool callFromSelf);
  // Puts the item on: ordering off, parented (SetParent), its worn visual, gravity off, its sound,
  // the character's expression (with playExpression); it becomes m_MountedObject.
  virtual void MountObject(MountRefactor* mount, bool playExpression);
  // Lays object on the ground below the character over 0.2 s (ease-out), where it then falls with
  // its drop sound.
  virtual void TweenMountDown(Engine::GameObject* object, Engine::Vector3 offset);
  // Takes a worn item off into the finger that touched it: on the character's floor object, gravity
  // and ordering on, reset; m_MountedObject cleared when it is the current one. Nothing for an item
  // not mounted, or one that cannot be unmounted without force.
  void ReleaseObject(MountRefactor* mount, bool force);

  void VisitFields(Engine::FieldVisitor& v) override;

 protected:
  // What the release of an accepted item does: the current one off, the item on, with a take-off
  // Down event keyed by the item (reach 3).
  virtual void MountOnRelease(MountRefactor* item);
  // The take-off Down event's action for the item, removing itself.
  ActionDelegate TakeOff(MountRefactor* item, Engine::GameObject* key, bool log);
  // The "Hand" child's vertical flip for an arms-up item.
  void FlipHand(const MountRefactor* item, bool flip);
  // The floor of the owning character (−1 without one).
  int32_t CharacterFloor() const;

 private:
  void OfferItems(Engine::GameObject* object);
};
