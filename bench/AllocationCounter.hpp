#pragma once
// Counts heap allocations by replacing the global operator new. Include it in exactly one file of a
// benchmark program.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <new>

namespace {
int64_t allocations = 0;
}  // namespace

// Not inlined, so that the compiler does not pair malloc() and free() with new and delete.
[[gnu::noinline]] void* operator new(std::size_t size) {
  ++allocations;
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

// Sets the "allocsPerOp" counter from the allocations made since `before`.
void ReportAllocations(benchmark::State& state, int64_t before) {
  state.counters["allocsPerOp"] =
      benchmark::Counter(static_cast<double>(allocations - before) / static_cast<double>(state.iterations()));
}

}  // namespace
