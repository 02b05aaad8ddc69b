#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Handle.hpp"
#include "engine/core/SpareVectors.hpp"

namespace Engine {

class Behaviour;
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
class TriggerPass2D {
 public:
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
  void Merge();
  void Deliver(const Pair& pair, Hook hook, bool ending);
  void DeliverTo(GameObject* object, Collider2D* other, Hook hook);

  std::vector<Contact> contacts_;
  std::vector<Collider2D*> met_;  // what one trigger meets
  std::vector<Pair> pairs_;
  std::vector<Pair> next_;
  std::vector<Pair> exits_;
  std::vector<size_t> enters_;
  std::vector<size_t> stays_;
  SpareVectors<Component*> receivers_;
};

}  // namespace Engine
