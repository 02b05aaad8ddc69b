#pragma once
#include <utility>
#include <vector>

namespace Engine {

// Spare vectors for the snapshots that frame passes walk: a pass leases one, fills it, and the lease
// gives it back emptied but with its capacity, so warm passes allocate nothing. A nested pass leases
// another vector. Main thread only, like the passes.
template <class T>
class SpareVectors {
 public:
  class Lease {
   public:
    explicit Lease(SpareVectors& owner) : owner_(owner) {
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
    std::vector<T>& items() { return items_; }

   private:
    SpareVectors& owner_;
    std::vector<T> items_;
  };

  Lease Take() { return Lease(*this); }

 private:
  std::vector<std::vector<T>> spares_;
};

}  // namespace Engine
