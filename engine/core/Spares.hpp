#pragma once
#include <utility>
#include <vector>

namespace Engine {

// Spare scratch lists for the passes that fill one and walk it: a pass leases one, fills it, and the
// lease gives it back emptied but with its room, so warm passes allocate nothing. A nested pass leases
// another. Items is a container, or a set of them, whose clear() empties it and keeps its room. Main
// thread only, like the passes (or one instance per thread).
template <class Items>
class Spares {
 public:
  class Lease {
   public:
    explicit Lease(Spares& owner) : owner_(owner) {
      if (owner.spares_.empty()) return;
      items_ = std::move(owner.spares_.back());
      owner.spares_.pop_back();
    }
    Lease(const Lease&) = delete;
    Lease& operator=(const Lease&) = delete;
    ~Lease() {
      items_.clear();
      owner_.spares_.push_back(std::move(items_));
    }
    // Empty when leased.
    Items& items() { return items_; }

   private:
    Spares& owner_;
    Items items_;
  };

  Lease Take() { return Lease(*this); }

 private:
  std::vector<Items> spares_;
};

// Spare vectors, the common case: the snapshots that frame passes walk.
template <class T>
using SpareVectors = Spares<std::vector<T>>;

}  // namespace Engine
