#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "External/Services/Utils/Runtime/Functional/FpLibFuture/FutureSub.hpp"

namespace Fablet::core::concurrent::detail {

// The payload-independent half of a heap future: whether it has completed, and the callbacks still
// waiting in slot order. A lone callback is held without an array (most futures have one listener, and
// the array would be their only other allocation); from the second one on they live in an array that
// starts at 4 slots and then doubles. Each registration gets an id, by which its handle removes it.
class FutureListeners {
 public:
  bool isCompleted() const { return isCompleted_; }
  uint32_t listenersCount() const {
    if (isCompleted_) return 0;
    return single_ ? 1u : static_cast<uint32_t>(entries_.size());
  }
  // The length of the array; 0 while no array is needed.
  uint32_t capacity() const { return static_cast<uint32_t>(entries_.capacity()); }

  // Only while pending: a new empty record in the last slot, to be filled in place, and its id.
  FutureSub& Add(uint64_t& id) {
    id = nextId_++;
    if (!single_) {
      if (entries_.empty()) return single_.emplace(id);
      if (entries_.size() < entries_.capacity()) return entries_.emplace_back(id);
    }
    return AddGrowing(id);
  }
  // Removes that registration by moving the last record into its slot, at the price of order. Nothing
  // happens when it is not waiting (removed, or the future has completed).
  void Remove(uint64_t id);
  // Marks the future completed, detaches every record, then runs each once in slot order: the future
  // holds no callback before the first one runs. A callback that throws stops the rest.
  void Complete(const void* value);

 private:
  // A record and its id; the id fills the record's tail padding, so an entry takes 48 bytes.
  struct Entry : FutureSub {
    explicit Entry(uint64_t id) : id(id) {}
    uint64_t id;
  };

  // Add when the array is full or the lone record moves into it; out of line, so that the common
  // appends stay small.
  FutureSub& AddGrowing(uint64_t id);

  std::optional<Entry> single_;  // set only while the array is empty
  std::vector<Entry> entries_;
  uint64_t nextId_ = 0;
  bool isCompleted_ = false;
};

}  // namespace Fablet::core::concurrent::detail
