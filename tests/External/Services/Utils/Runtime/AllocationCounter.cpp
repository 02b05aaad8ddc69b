// The futures' tests' allocation counter, shared: it replaces this program's operator new as well.
#include "tests/External/Services/Utils/Runtime/Functional/FpLibFuture/AllocationCounter.cpp"

// The standard library here also allocates through the non-throwing form (stable sorts' buffers);
// it must pair with the replaced delete.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  ++allocations;
  return std::malloc(size ? size : 1);
}
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
