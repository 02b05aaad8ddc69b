#pragma once
// Replaces the program's operator new with one that counts heap allocations. Include it in exactly
// one source file of a benchmark program.
#include <cstdint>
#include <cstdlib>
#include <new>

namespace BenchAllocations {
inline int64_t count = 0;
}  // namespace BenchAllocations

// Not inlined, so that the compiler does not pair malloc() and free() with new and delete.
[[gnu::noinline]] void* operator new(std::size_t size) {
  ++BenchAllocations::count;
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }
