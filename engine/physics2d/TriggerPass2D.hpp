#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Handle.hpp"
#include "engine/core/Spares.hpp"

namespace Engine {

class Behaviour;
class BroadPhase2D;
class Collider2D;
class Component;
class GameObject;
enum class HookFlags : uint32_t;

// The trigger pairs of the current World, renewed at every fixed step after the FixedUpdate hooks
// (FramePoint::FixedPhysics). Two colliders pair while their shapes overlap, at least one is a
// trigger, neither is pending destroy, the project's layer collision matrix lets their layers meet,
// they attach to different bodies (a collider without one belongs to the static ground) and at least
// one of those is a simulated dynamic or kinematic body. Solid pairs are never reported.
// The pairs are kept sorted by (lower, higher) instance id; each pass merges the new set with the
// last: ended pairs get OnTriggerExit2D, then new ones OnTriggerEnter2D, then continuing ones
// OnTriggerStay2D. Each callback goes to every behaviour, enabled or not, of the collider's object and
// of its body's object when that differs, with the other collider: the lower id's side first (only to
// the types that override it: the defaults do nothing). A pair
// ends when the shapes part, a collider is disabled, or its object is deactivated, destroyed or moved
// to another layer; its exit reaches each side still active (the other collider is null once
// destroyed). Exceptions from callbacks are logged and the pass goes on.
//
// The pass keeps the overlapping shapes it found (pairs of registered colliders, at least one a
// trigger) and, while fewer colliders change than there are triggers, looks again only for those of
// colliders that moved, changed or were registered since (BroadPhase2D::moved); the rest of the rule
// is asked of every overlap at every pass.
class TriggerPass2D {
 public:
  // Two colliders whose shapes overlap, in instance id order.
  struct Overlap {
    int32_t lowId;
    int32_t highId;
    Collider2D* low;
    Collider2D* high;

    static Overlap Of(Collider2D& a, Collider2D& b);
  };

  static TriggerPass2D& current();
  void Run();
  // The current pairs, for tests.
  int32_t pairCount() const { return static_cast<int32_t>(pairs_.size()); }

 private:
  struct Contact {
    Collider2D* low;
    Collider2D* high;
    uint32_t lowGeneration;
    uint32_t highGeneration;
  };
  struct Pair {
    int32_t lowId = 0;
    int32_t highId = 0;
    uint32_t lowGeneration = 0;
    uint32_t highGeneration = 0;
    Handle<Collider2D> low, high;
    // The bodies' objects when the pair began, for the exit.
    Handle<GameObject> lowBody, highBody;
  };
  // A callback and its bit in the types' hooks: only types that override it are called.
  struct Hook {
    void (Behaviour::*call)(Collider2D*);
    HookFlags flag;
  };

  void FindContacts();
  // Brings the overlaps up to date with the broad phase's changes since the last pass.
  void RenewOverlaps(BroadPhase2D& broadPhase, size_t triggers);
  void FindEveryOverlap(const BroadPhase2D& broadPhase);
  // Keeps the overlaps of unchanged colliders and adds those the moved ones take part in.
  void FindOverlapsOfMoved(const BroadPhase2D& broadPhase);
  void Merge();
  void Deliver(const Pair& pair, Hook hook, bool ending);
  void DeliverTo(GameObject* object, Collider2D* other, Hook hook);

  std::vector<Overlap> overlaps_;  // by ids
  std::vector<Overlap> found_;
  std::vector<Overlap> merged_;
  std::vector<int32_t> removed_;
  std::vector<Contact> contacts_;
  std::vector<Pair> pairs_;
  std::vector<Pair> next_;
  std::vector<Pair> exits_;
  std::vector<size_t> enters_;
  std::vector<size_t> stays_;
  SpareVectors<Component*> receivers_;
};

}  // namespace Engine
