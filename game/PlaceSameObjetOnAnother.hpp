#pragma once
#include <cstdint>
#include <string_view>

#include "engine/core/Handle.hpp"
#include "game/GravityObject.hpp"

namespace Engine {
class Collider2D;
class Transform;
}  // namespace Engine

// A stackable item: dragged or falling onto an item of the same kind (names equal but for their
// digits) with nothing on top, it goes onto that item's child "SnapPoint", parented to it (at once
// when falling, at the release when dragged). Main thread only.
class PlaceSameObjetOnAnother : public GravityObject {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "PlaceSameObjetOnAnother";

  static constexpr float kEventDistance = 1;
  static constexpr float kMoveSeconds = 0.4f;

  Engine::Handle<PlaceSameObjetOnAnother> m_SnappedTop;
  Engine::Handle<PlaceSameObjetOnAnother> m_SnappedBelow;
  // The child "SnapPoint", found at start.
  Engine::Handle<Engine::Transform> m_SnapPoint;
  // Same-kind items overlapping while dragged or falling.
  int32_t m_InTrigger = 0;

  // The gravity object's start, then m_SnapPoint.
  void Start() override;
  // While dragged or falling, a same-kind item with a free top that is not the one below counts:
  // falling, the item snaps onto it at once; dragged, it waits for the release (an Up event keyed by
  // itself, reach 1; an earlier one under that key stays).
  void OnTriggerEnter2D(Engine::Collider2D* other) override;
  // While dragged or falling, a same-kind item leaving counts down; leaving the one below detaches
  // the item to the scene root and unlinks the two.
  void OnTriggerExit2D(Engine::Collider2D* other) override;
  // With an item below, the release snaps back onto it and ends the press and the drag, and nothing
  // else of a release happens (no click, extra events or fall); otherwise the gravity object's up.
  void ActionUp(Engine::Vector3 mousePosition) override;

  // While m_InTrigger is not 0: linked above the target, parented to it, gravity off, and moved in
  // world space to its SnapPoint over 0.4 s (linear), gravity on again at the end. A target without a
  // SnapPoint is a logged error and nothing happens.
  void SnapToObject(PlaceSameObjetOnAnother* target);
  // Whether the names are equal once the digits 0 to 9 are taken out of both.
  static bool AreStringsEquals(std::string_view s1, std::string_view s2);

 private:
  bool IsMoving() const { return m_IsDraggable || m_IsFalling; }
  // The same-kind item of the collider, or null.
  PlaceSameObjetOnAnother* SameKind(Engine::Collider2D* other) const;
};
