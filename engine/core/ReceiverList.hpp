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
  // Drops the removed entries; call before their memory is released. Reads no receiver.
  void Compact();

  // A pass over the receivers in order as of its start, walking the list's own dense copy, which is
  // rebuilt only after the set changed. Receivers added or removed during the walk leave the copy
  // alone (added ones wait for the next pass); a walk nested in another of the same list copies.
  class Walk {
   public:
    Walk(ReceiverList& list, std::vector<Behaviour*>& spare);
    Walk(const Walk&) = delete;
    Walk& operator=(const Walk&) = delete;
    ~Walk();
    const std::vector<Behaviour*>& items() const { return *items_; }

   private:
    ReceiverList& list_;
    const std::vector<Behaviour*>* items_;
    bool nested_;
  };

 private:
  struct Entry {
    Behaviour* behaviour;
    bool removed;
  };
  // Replaces out with the receivers in order.
  void SnapshotInto(std::vector<Behaviour*>& out) const;

  std::vector<Entry> items_;
  size_t removed_ = 0;
  std::vector<Behaviour*> live_;  // the receivers of items_ in order, when !liveStale_
  bool liveStale_ = false;
  bool walking_ = false;
};

// True when a comes before b in receiver order.
bool ReceiverOrder(const Behaviour* a, const Behaviour* b);

}  // namespace Engine
