/*
 * Counts calls to the replaced operator new separately for each thread; an AllocationCounter
 * remembers the count at construction and reports the growth since.
 */
#include "AllocationCounter.hpp"

#include <cstdlib>
#include <new>

namespace {
thread_local int64_t allocations = 0;
}  // namespace

AllocationCounter::AllocationCounter() : start_(allocations) {}
AllocationCounter::~AllocationCounter() = default;
int64_t AllocationCounter::count() const { return allocations - start_; }

void* operator new(std::size_t size) {
  ++allocations;
  // malloc may return null for zero bytes, which would look like a failure.
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
