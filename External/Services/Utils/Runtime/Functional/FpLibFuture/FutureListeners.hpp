#pragma once
#include <cstdint>
#include <new>
#include <utility>

#include "External/Services/Utils/Runtime/Functional/FpLibFuture/FutureSub.hpp"

namespace Fablet::core::concurrent::detail {

// The payload-independent half of a heap future: whether it has completed, and the callbacks still
// waiting in slot order. A lone callback is held without an array (most futures have one listener, and
// the array would be their only other allocation); from the second one on they live in an array that
// starts at 4 slots and then doubles. Each registration gets an id, by which its handle removes it.
//
// Kept to 56 bytes, so that a heap future with a small payload and its reference counts fit in a heap
// block of at most 120 bytes: the allocator keeps such blocks in cheap per-size lists when its per-thread
// cache is full, which a chain of futures freed together overflows.
class FutureListeners {
 public:
  FutureListeners() = default;
  FutureListeners(const FutureListeners&) = delete;
  FutureListeners& operator=(const FutureListeners&) = delete;
  ~FutureListeners() {
    if (array_) Array::Free(array_);
  }

  bool isCompleted() const { return nextId_ == 0; }
  uint32_t listenersCount() const {
    if (isCompleted()) return 0;
    if (!single_.isEmpty()) return 1;
    return array_ ? array_->size : 0;
  }
  // The length of the array; 0 while no array is needed.
  uint32_t capacity() const { return array_ ? array_->capacity : 0; }

  // Only while pending: a new empty record in the last slot, to be filled in place, and its id.
  FutureSub& Add(uint64_t& id) {
    id = nextId_++;
    if (single_.isEmpty()) {
      if (!array_ || array_->size == 0) return single_;
      if (array_->size < array_->capacity) return array_->Append(id);
    }
    return AddGrowing(id);
  }
  // Removes that registration by moving the last record into its slot, at the price of order, and ends
  // its callback last, touching nothing of the list afterwards (the callback may own the future).
  // Nothing happens when it is not waiting (removed, or the future has completed).
  void Remove(uint64_t id);
  // Marks the future completed, detaches every record, then runs each once in slot order: the future
  // holds no callback before the first one runs. A callback that throws stops the rest. Inline for the
  // lone record with no array, the case of every step of a chain.
  void Complete(const void* value) {
    nextId_ = 0;
    if (array_) return CompleteWithArray(value);
    if (!single_.isEmpty()) single_.Consume(value);  // run where it is: nothing can reach the slot any more
  }

 private:
  // A record of the array and its id: 48 bytes.
  struct Entry : FutureSub {
    explicit Entry(uint64_t id) : id(id) {}
    Entry(FutureSub&& record, uint64_t id) : FutureSub(std::move(record)), id(id) {}
    uint64_t id;
  };
  // One heap block: this header, then `capacity` slots, of which the first `size` hold records.
  struct Array {
    uint32_t size;
    uint32_t capacity;

    Entry* entries() { return std::launder(reinterpret_cast<Entry*>(this + 1)); }
    template <class... Args>
    Entry& Append(Args&&... args) {
      return *::new (static_cast<void*>(entries() + size++)) Entry(std::forward<Args>(args)...);
    }
    static Array* Make(uint32_t capacity);
    // Ends the records held and frees the block.
    static void Free(Array* array) noexcept;
  };

  // Add when the array is full or the lone record moves into it; out of line, so that the common
  // appends stay small.
  FutureSub& AddGrowing(uint64_t id);
  // Complete once an array was made.
  void CompleteWithArray(const void* value);

  // The lone record, set only while the array is empty. It is always the latest registration, so its
  // id is nextId_ - 1 and need not be kept.
  FutureSub single_;
  Array* array_ = nullptr;
  // The id of the next registration, from 1; 0 once completed, when no more ids are handed out. 64 bits
  // never wrap, so ids stay unique for the future's lifetime.
  uint64_t nextId_ = 1;
};

}  // namespace Fablet::core::concurrent::detail
