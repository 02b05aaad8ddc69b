#pragma once
// Counts the heap allocations of a benchmark program by replacing its operator new. Include it in
// exactly one source of the program (each benchmark program is one source).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <new>

namespace BenchHeap {
inline int64_t allocations = 0;
}  // namespace BenchHeap

// Not inlined, so that the compiler does not pair malloc() and free() with new and delete.
[[gnu::noinline]] void* operator new(std::size_t size) {
  ++BenchHeap::allocations;
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace BenchHeap {
// Sets the counter (allocations per iteration) from the allocations made since `before`. Call it before
// anything else that reports: a counter's first setting allocates, SetItemsProcessed's too.
inline void ReportAllocations(benchmark::State& state, int64_t before, const char* counter = "allocsPerOp") {
  const int64_t made = allocations - before;
  state.counters[counter] = benchmark::Counter(static_cast<double>(made) / static_cast<double>(state.iterations()));
}
}  // namespace BenchHeap
