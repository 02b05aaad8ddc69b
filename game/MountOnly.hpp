#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.hpp"
#include "engine/maths/Vector3.hpp"
#include "game/InteractableObject.hpp"

namespace Engine {
class Collider2D;
class GameObject;
}  // namespace Engine

// An item that mounts on tagged targets: the targets a pressed item overlaps are gathered, and on
// release the nearest one within m_MinDistance (x and y) that a ray from the item meets first takes
// it, with the fixed local pose m_Position, m_Rotation, m_Scale; with m_IsUnmountable the next touch
// takes it off again. It comes before the item's GravityObject on its object, so that the mount has
// switched the fall off before the gravity object's release. Main thread only.
class MountOnly : public InteractableObject {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "MountOnly";

  // Frame time since the last repeated overlap check.
  float m_Timer = 0;
  static constexpr float kRecheckSeconds = 1;
  // A touch takes the mounted item off again.
  bool m_IsUnmountable = false;
  // The target it is mounted on, or none.
  Engine::Handle<Engine::GameObject> m_CurrentMount;
  float m_MinDistance = 1;
  std::vector<std::string> m_AvailableTags;
  bool m_IsMounted = false;
  // The tagged targets it overlaps.
  std::vector<Engine::Handle<Engine::GameObject>> m_Targets;
  Engine::Vector3 m_Position;
  // Euler degrees.
  Engine::Vector3 m_Rotation;
  Engine::Vector3 m_Scale{1, 1, 1};

  // A target that CanAddToTarget accepts joins m_Targets (and the item's own Up event goes).
  void OnTriggerEnter2D(Engine::Collider2D* other) override;
  // The enter check again once m_Timer passes 1 s of frame time.
  void OnTriggerStay2D(Engine::Collider2D* other) override;
  // A target that the pressed item leaves is dropped from m_Targets.
  void OnTriggerExit2D(Engine::Collider2D* other) override;
  // Mounted and unmountable: gravity and ordering on, detached to the scene root, ResetVisual,
  // unmounted; then the base down.
  void ActionDown(Engine::Vector3 mousePosition) override;
  // SetClosestTarget, and with a mount found MountOn it; then the base up.
  void ActionUp(Engine::Vector3 mousePosition) override;

  // Mounted, with the local pose of the settings.
  virtual void ApplyMountVisual(bool withsound);
  // Nothing here.
  virtual void ResetVisual();
  // m_CurrentMount = the nearest target (x and y, below m_MinDistance, in list order) whose ray from
  // the item meets it before any other collider; none when no target qualifies.
  virtual void SetClosestTarget();
  // Pressed, not mounted, g not a target yet and tagged with one of m_AvailableTags.
  virtual bool CanAddToTarget(Engine::GameObject* g);

  void VisitFields(Engine::FieldVisitor& v) override;

 protected:
  // Gravity and ordering off, parented under the mount, ApplyMountVisual(true).
  void MountOn(Engine::GameObject* mount);
  void EnableGravity(bool value);
};
