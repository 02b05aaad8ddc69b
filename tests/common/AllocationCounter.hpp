#pragma once
#include <cstdint>
#include <functional>

namespace TestCommon {

// Counts the heap allocations that the calling thread makes while an instance lives. The counts come
// from the program's replaced global operator new: a program that counts links
// test_common_counting_new (without it, it does not link).
class AllocationCounter {
 public:
  AllocationCounter();
  AllocationCounter(const AllocationCounter&) = delete;
  AllocationCounter& operator=(const AllocationCounter&) = delete;

  int64_t count() const;

 private:
  int64_t start_;
};

// The heap allocations that the calling thread makes while work runs (not those that made work).
int64_t AllocationsDuring(const std::function<void()>& work);

// The heap allocations the calling thread has made so far (CountingOperatorNew.cpp).
int64_t HeapAllocationsOfThisThread();

}  // namespace TestCommon
