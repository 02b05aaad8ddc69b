#pragma once
#include <cstdint>
#include <vector>

#include <box2d/b2_dynamic_tree.h>

namespace Engine {

class Collider2D;
struct ColliderShape;

// The 2D colliders enabled on active objects in the current World, with one tree proxy for each
// convex piece of their shapes. Shapes follow their transforms lazily: Sync, run before every query
// and trigger pass, brings up to date the colliders whose transform or settings changed since the
// last one, and costs nothing when nothing changed. Main thread only.
class BroadPhase2D {
 public:
  struct Proxy {
    Collider2D* collider = nullptr;
    ColliderShape* shape = nullptr;
    int32_t piece = 0;

    // The piece's shape, in the collider's scaled local space.
    const b2Shape& pieceShape() const;
  };

  static BroadPhase2D& current();

  // The collider's enable and disable hooks.
  void Add(Collider2D& collider);
  void Remove(Collider2D& collider);
  // A collider's settings changed.
  void MarkChanged() { changed_ = true; }
  // A registered collider's trigger flag changed: its trigger pairs need finding again.
  void TriggerChanged(Collider2D& collider);
  // Brings the collider's shape up to date and, while it is registered, its proxies.
  void Refresh(const Collider2D& collider);
  void Sync();

  // The collider's physics state.
  static ColliderShape& ShapeOf(const Collider2D& collider);
  // The registered colliders, in no particular order.
  const std::vector<Collider2D*>& colliders() const { return colliders_; }
  const Proxy& proxy(int32_t id) const { return proxies_[static_cast<size_t>(id)]; }
  const b2DynamicTree& tree() const { return tree_; }

  // For the trigger pass, which keeps the overlaps of unchanged colliders from one pass to the next:
  // the registered colliders whose shape, place or trigger flag changed or that were registered since
  // the last ForgetChanges (each once, flagged `moved` in its shape), and the instance ids of those
  // unregistered since (a collider may be among both, and an id may repeat).
  const std::vector<Collider2D*>& moved() const { return moved_; }
  const std::vector<int32_t>& removed() const { return removed_; }
  void ForgetChanges();

 private:
  void UpdateProxies(const Collider2D& collider, ColliderShape& shape);
  void DestroyProxies(ColliderShape& shape);
  void MarkMoved(Collider2D& collider, ColliderShape& shape);

  b2DynamicTree tree_;
  std::vector<Collider2D*> colliders_;
  std::vector<Proxy> proxies_;  // by proxy id
  std::vector<Collider2D*> moved_;
  std::vector<int32_t> removed_;
  uint64_t syncedPoseChanges_ = 0;
  bool changed_ = true;
};

}  // namespace Engine
