#pragma once
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.hpp"
#include "engine/core/Handle.hpp"

class GravityObject;
class MovingObject;
namespace Engine {
class Collider2D;
class GameObject;
}  // namespace Engine

// A shelf line on a child of a carrier: objects released over it (an Up event, reach 1, while a
// finger holds them in its trigger) stand on the line, parented to it so that they ride along, until
// the next touch takes them back to the current floor. The line runs m_Width wide around
// position.x + m_Offset at position.y + m_OffsetY. Main thread only.
class HoldingObject : public Engine::Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "HoldingObject";

  static constexpr float kEventDistance = 1;
  static constexpr float kMoveSeconds = 0.3f;
  // A held object stands this far in front of the holder, and kDepthAlongLine more at the line's
  // right end than at its left, so that neighbours overlap in the line's order.
  static constexpr float kDepthInFront = 0.1f;
  static constexpr float kDepthAlongLine = 0.02f;

  float m_OffsetY = 0;
  float m_Offset = 0;
  float m_Width = 1;
  // The objects over the line.
  std::vector<Engine::Handle<MovingObject>> m_HoldingObjects;
  // The carrier: set in the template, else the GravityObject of the holder's parent.
  Engine::Handle<GravityObject> m_Parent;

  void Start() override;
  // An object that CanAddObject accepts joins the list and waits for its release (MoveToHold).
  void OnTriggerEnter2D(Engine::Collider2D* other) override;
  // An object that may be held leaves the list and is no longer waited for, unless the carrier is
  // dragged or falling (objects riding a moving carrier stay).
  void OnTriggerExit2D(Engine::Collider2D* other) override;

  // False while the carrier is dragged, falls or rides freely; false for an object without a
  // GravityObject, not pressed or not holdable, for the holder's own parent and for money notes.
  bool CanAddObject(Engine::GameObject* g) const;
  // Gravity and ordering off, held, put on the line; a Down event (key: the holder, reach 1, kept
  // after it runs) gives it back: gravity and ordering on, no longer held, MoveOutOfHolder.
  void MoveToHold(GravityObject* go);
  // Parents g to the holder at once and moves it in world space over 0.3 s (linear) onto the line:
  // x = its x − its bottom's x, clamped to the line; y = the line's − its bottom's y; z in front of
  // the holder (see kDepthInFront).
  void MoveToHolder(Engine::GameObject* g);
  // Parents g to the camera controller's current floor object.
  void MoveOutOfHolder(Engine::GameObject* g);

  void VisitFields(Engine::FieldVisitor& v) override;

 private:
  bool IsCarrierMoving() const;
};
