#pragma once
#include <cstddef>
#include <vector>

namespace Engine {

class Behaviour;

// Behaviours in receiver order: ascending (execution order of the type, instance id). Removal only
// marks the entry, and the marks are swept out once they make up half the list or at Compact, so
// removing many receivers costs linear time in total. A removed receiver must stay in memory until
// the next Compact.
class ReceiverList {
 public:
  void Add(Behaviour* behaviour);
  void Remove(Behaviour* behaviour);
  // Replaces out with the receivers in order; a pass walks this copy, so receivers added meanwhile
  // wait for the next pass.
  void SnapshotInto(std::vector<Behaviour*>& out) const;
  // Drops the removed entries; call before their memory is released. Reads no receiver.
  void Compact();

 private:
  struct Entry {
    Behaviour* behaviour;
    bool removed;
  };
  std::vector<Entry> items_;
  size_t removed_ = 0;
};

// True when a comes before b in receiver order.
bool ReceiverOrder(const Behaviour* a, const Behaviour* b);

}  // namespace Engine
