#include "External/Services/Utils/Runtime/Functional/FpLibFuture/FutureListeners.hpp"

#include <cstring>
#include <utility>

#include "support/Finally.hpp"

namespace Fablet::core::concurrent::detail {

static_assert(sizeof(FutureListeners) == 56, "see the class comment");

FutureListeners::Array* FutureListeners::Array::Make(uint32_t capacity) {
  void* block = ::operator new(sizeof(Array) + capacity * sizeof(Entry));
  return ::new (block) Array{0, capacity};
}

void FutureListeners::Array::Free(Array* array) noexcept {
  Entry* entries = array->entries();
  for (uint32_t i = 0, size = array->size; i < size; ++i) entries[i].~Entry();
  ::operator delete(array);
}

FutureSub& FutureListeners::AddGrowing(uint64_t id) {
  Array* array = array_;
  uint32_t size = array ? array->size : 0;
  if (!array || size == array->capacity) {
    // Grown by hand: the array keeps the length rule of the other growable lists (4, then doubling).
    Array* grown = Array::Make(size > 0 ? size * 2 : 4);
    if (array) {
      Entry* from = array->entries();
      Entry* to = grown->entries();
      for (uint32_t i = 0; i < size; ++i) {
        if (from[i].movesAsBytes())
          std::memcpy(static_cast<void*>(to + i), static_cast<const void*>(from + i), sizeof(Entry));
        else
          ::new (static_cast<void*>(to + i)) Entry(std::move(from[i]), from[i].id);
      }
      ::operator delete(array);  // the records left behind are freed as bytes: each one moved out whole
    }
    array = array_ = grown;
  }
  Entry* slots = array->entries();
  if (!single_.isEmpty()) ::new (static_cast<void*>(slots + size++)) Entry(std::move(single_), id - 1);
  Entry* added = ::new (static_cast<void*>(slots + size++)) Entry(id);
  array->size = size;
  return *added;
}

void FutureListeners::Remove(uint64_t id) {
  if (isCompleted()) return;
  // Ended on the way out, once the list is consistent: the callback may own the future.
  FutureSub removed;
  if (!single_.isEmpty()) {
    if (id == nextId_ - 1) removed = std::move(single_);
    return;
  }
  if (!array_) return;
  Entry* entries = array_->entries();
  uint32_t size = array_->size;
  for (uint32_t i = 0; i < size; ++i) {
    if (entries[i].id != id) continue;
    removed = std::move(static_cast<FutureSub&>(entries[i]));
    if (i != size - 1) entries[i] = std::move(entries[size - 1]);
    entries[size - 1].~Entry();
    array_->size = size - 1;
    return;
  }
}

void FutureListeners::CompleteWithArray(const void* value) {
  Array* array = std::exchange(array_, nullptr);
  if (!single_.isEmpty()) {
    Array::Free(array);      // empty
    single_.Consume(value);  // run where it is: nothing can reach the slot any more
    return;
  }
  // The records not run yet are ended however the run ends: nothing can reach them any more. Those
  // run are empty, the one that threw included, and are freed as bytes.
  Entry* entries = array->entries();
  uint32_t next = 0;
  const uint32_t size = array->size;
  Support::Finally drop([array, entries, &next, size] {
    for (uint32_t i = next; i < size; ++i) entries[i].~Entry();
    ::operator delete(array);
  });
  while (next < size) entries[next++].Consume(value);
}

}  // namespace Fablet::core::concurrent::detail
