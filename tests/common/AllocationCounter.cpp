/*
 * Measures heap allocations as the difference between two readings of the calling thread's running
 * total, so counters can overlap or nest.
 */
#include "tests/common/AllocationCounter.hpp"

namespace TestCommon {

AllocationCounter::AllocationCounter() : start_(HeapAllocationsOfThisThread()) {}

int64_t AllocationCounter::count() const { return HeapAllocationsOfThisThread() - start_; }

int64_t AllocationsDuring(const std::function<void()>& work) {
  AllocationCounter counter;
  work();
  return counter.count();
}

}  // namespace TestCommon
