#pragma once
#include <vector>

namespace Engine {

class Behaviour;

// Behaviours in receiver order: ascending (execution order of the type, instance id).
class ReceiverList {
 public:
  void Add(Behaviour* behaviour);
  void Remove(Behaviour* behaviour);
  // A pass walks this copy, so receivers added meanwhile wait for the next pass.
  std::vector<Behaviour*> Snapshot() const { return items_; }

 private:
  std::vector<Behaviour*> items_;
};

// True when a comes before b in receiver order.
bool ReceiverOrder(const Behaviour* a, const Behaviour* b);

}  // namespace Engine
