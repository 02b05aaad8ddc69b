#pragma once
#include <string_view>
#include <vector>

#include "engine/core/Handle.hpp"
#include "engine/maths/Vector3.hpp"
#include "game/InteractableObject.hpp"

class GravityObject;
class MaterialOffsetAnimation;
namespace Engine {
class Animator;
class Collider2D;
class MessageTable;
class Transform;
}  // namespace Engine

// The gift machine: an object that may become a gift, released over it (within 2), is swallowed,
// shrunk away and sent out wrapped in a gift box along the belt; each box rides the path of the
// "GiftBox" template shifted by the next of m_Offsets, and the belt stops 2.5 s after the last box.
// Several objects may be in flight at once. Main thread only.
class GiftMashine : public InteractableObject {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "GiftMashine";

  static constexpr float kIntakeDistance = 2;
  static constexpr float kBoxTouchDistance = 1;
  static constexpr float kDropSoundDelay = 0.2f;
  static constexpr float kMoveSeconds = 0.4f;
  static constexpr float kShrinkSeconds = 0.8f;
  static constexpr float kShrunkScale = 0.1f;
  static constexpr float kAboveIntake = 0.8f;
  static constexpr float kTrackSeconds = 2.5f;

  // The child "MovePosition", where swallowed objects go.
  Engine::Handle<Engine::Transform> m_InMashinePosition;
  // The inactive child "GiftBox" that boxes are cloned from; its TweenLocalPosition is the belt path.
  Engine::Handle<Engine::GameObject> m_Gift;
  // The belt's scrolling, on the child "Track".
  Engine::Handle<MaterialOffsetAnimation> m_Track;
  Engine::Handle<Engine::Animator> m_Animator;
  // The extra shift of the n-th box's path, cycled; none shifts nothing.
  std::vector<Engine::Vector3> m_Offsets;
  // Boxes made so far.
  int32_t m_Counter = 0;

  static void RegisterMessages(Engine::MessageTable& table);
  // The ordered object's start; finds "MovePosition", "GiftBox", "Track" and the animator.
  void Start() override;
  // An object that may become a gift waits for its release over the machine (an Up event).
  void OnTriggerEnter2D(Engine::Collider2D* other) override;
  void OnTriggerExit2D(Engine::Collider2D* other) override;
  // The object's drop sound after 0.2 s; it moves above the intake, then in (MoveToMashine).
  void PrepearToMoveToMashine(GravityObject* object);
  // The machine plays and the object shrinks into the intake; then CreateGift.
  void MoveToMashine(GravityObject* object);
  // A new box on the belt with the object packed inside (inactive); the first touch takes the box
  // off the belt onto the floor.
  void CreateGift(GravityObject* object, Engine::Vector3 scale);
  // The belt stops.
  void DisableTrack();
  // The belt on or off.
  void AnimateTrack(bool on);

  void VisitFields(Engine::FieldVisitor& v) override;

 private:
  void TakeOffBelt(InteractableObject& box);
};
