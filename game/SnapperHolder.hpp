#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.hpp"
#include "engine/maths/Vector3.hpp"
#include "game/ActionDelegate.hpp"
#include "game/InteractableObject.hpp"

class Snapper;
namespace Engine {
class Collider2D;
class GameObject;
class Transform;
}  // namespace Engine

// A slot: while a finger holds a matching Snapper inside its trigger, the slot waits for the release
// (an Up event on it, reach 1) and then pulls it into place, gravity and ordering off, parented to
// the slot; the next touch on it (a Down event) hands it back to its floor, and releasing it over
// the slot again snaps it back. The slot carries a kinematic Rigidbody2D so that its trigger reports
// overlaps. Main thread only.
class SnapperHolder : public InteractableObject {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "SnapperHolder";

  static constexpr float kEventDistance = 1;
  static constexpr float kOverlapCheckSeconds = 0.7f;
  static constexpr float kMoveSeconds = 0.4f;
  // How far in front of the slot a held object's bottom sits.
  static constexpr float kDepthInFront = 0.1f;

  // Where a snapped object's bottom goes, from the slot's position.
  Engine::Vector3 m_MyOffset;
  bool m_HoldingObject = false;
  // Accepted tags; while empty, objects named m_SnapName are accepted instead.
  std::vector<std::string> m_SnapTags;
  std::string m_SnapName;
  // The held object; a template may set it (a slot that starts filled).
  Engine::Handle<Snapper> m_SnapObject;
  // Countdown of the repeated overlap check.
  float m_Timer = 0;

  // The ordered object's start; a preset m_SnapObject is snapped silently and waits for its release
  // over the slot; then the slot's body is made kinematic (added when missing).
  void Start() override;
  void OnTriggerEnter2D(Engine::Collider2D* other) override { OnOverlapEnter(other); }
  void OnTriggerStay2D(Engine::Collider2D* other) override { OnOverlapStay(other); }
  void OnTriggerExit2D(Engine::Collider2D* other) override { OnOverlapExit(other); }

  // A pressed Snapper of c that passes the filter, is not a child yet and is not the slot's own
  // carrier (parent or grandparent) waits for its release (AddSnappEvent); nothing while the slot
  // holds an object.
  virtual void OnOverlapEnter(Engine::Collider2D* c);
  // Repeats OnOverlapEnter every 0.7 s of fixed-step time.
  virtual void OnOverlapStay(Engine::Collider2D* c);
  // A pressed Snapper that passes the filter and leaves an empty slot no longer waits for it.
  virtual void OnOverlapExit(Engine::Collider2D* c);
  // An Up event on go (key: the slot, reach 1): SnapDelegate(go, true), then OnSnapped.
  virtual void AddSnappEvent(Snapper* go);
  // Back to the floor object of the slot's floor with ordering and gravity on, the slot's events
  // removed and the links cleared; a character in the selection panel, or an inactive one (logged
  // "cannot change parrent"), only loses the links.
  virtual void RemoveSnapDelegate(Snapper* go);
  // Takes go: gravity and ordering off, moved into place (MoveToHolder), and a Down event (key: the
  // slot, reach 1) that hands it back: OnReleased, RemoveSnapDelegate, then OnOverlapEnter with its
  // collider so that the same touch may snap it again.
  virtual void SnapDelegate(Snapper* go, bool withsound);
  // Parents g to the slot at once (keeping its world pose) and moves it in world space over 0.4 s,
  // ease-in-out, until its bottom lies at the slot's position + offset and 0.1 in front; the
  // WearClothes sound on arrival withSound.
  virtual void MoveToHolder(Engine::GameObject* g, Engine::Vector3 offset, bool withSound);
  // Hooks for the kinds of slots: an object snapped or handed back. Nothing here.
  virtual void OnSnapped(Engine::GameObject* g);
  virtual void OnReleased(Engine::GameObject* g);

  // Whether t is a direct child of the slot.
  bool HasChild(const Engine::Transform* t) const;
  // Whether c's object passes the slot's tag or name filter (an addition).
  bool PassesFilter(const Engine::Collider2D& c) const;

  void VisitFields(Engine::FieldVisitor& v) override;

 protected:
  // How the start takes a preset object: silently, as SnapDelegate does.
  virtual void SnapPreset(Snapper& preset);
  // SnapDelegate's work with the Down event's action given (the kinds hand objects back their way).
  void Hold(Snapper& go, bool withsound, ActionDelegate release);
  // The base hand-back of the Down event.
  void Release(Snapper* go);
};
