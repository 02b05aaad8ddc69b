// The program's global operator new, counting per thread for AllocationCounter. The non-throwing form
// is replaced too: the standard library allocates through it (stable sorts' buffers), and under the
// address sanitizer it must pair with the replaced delete.
#include <cstdlib>
#include <new>

#include "tests/common/AllocationCounter.hpp"

namespace {
thread_local int64_t allocations = 0;
}  // namespace

int64_t TestCommon::HeapAllocationsOfThisThread() { return allocations; }

void* operator new(std::size_t size) {
  ++allocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  ++allocations;
  return std::malloc(size ? size : 1);
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
