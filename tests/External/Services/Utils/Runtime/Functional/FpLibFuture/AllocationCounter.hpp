#pragma once
#include <cstdint>

// Counts the heap allocations that the calling thread makes while an instance lives. The program's
// global operator new is replaced (AllocationCounter.cpp) to feed it.
class AllocationCounter {
 public:
  AllocationCounter();
  ~AllocationCounter();
  AllocationCounter(const AllocationCounter&) = delete;
  AllocationCounter& operator=(const AllocationCounter&) = delete;

  int64_t count() const;

 private:
  int64_t start_;
};
