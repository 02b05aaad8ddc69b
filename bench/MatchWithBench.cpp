// Keyed matching of two lists of 1,000 items (half of the keys in both, a few repeated) with every
// callback present: EnumerableExts::MatchWith on its pooled scratch map, against the same
// reconciliation over a fresh std::unordered_map per call. Each reports heap allocations per call.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "External/Services/Utils/Runtime/EnumerableExts.hpp"
#include "bench/HeapAllocations.hpp"
#include "engine/context/ScopedContext.hpp"

namespace {

struct Item {
  int32_t key;
  int32_t payload;
};
struct Totals {
  int64_t matched = 0, onlyA = 0, onlyB = 0;
};

constexpr int32_t kItems = 1000;

// First keys 0..999 with every 100th repeated; second keys 500..1499.
std::vector<Item> FirstList() {
  std::vector<Item> items;
  for (int32_t i = 0; i < kItems; ++i) items.push_back({i % 100 == 99 ? i - 1 : i, i});
  return items;
}
std::vector<Item> SecondList() {
  std::vector<Item> items;
  for (int32_t i = 0; i < kItems; ++i) items.push_back({i + kItems / 2, i});
  return items;
}

int32_t KeyOf(const Item& item) { return item.key; }

void MatchWithPooled(benchmark::State& state) {
  Engine::ScopedContext context;
  const auto first = FirstList(), second = SecondList();
  Totals totals;
  auto run = [&] {
    Exts::EnumerableExts::MatchWith(
        first, second, &totals, KeyOf, KeyOf,
        [](Totals* t, const Item& a, const Item& b) { t->matched += a.payload + b.payload; },
        [](Totals* t, const Item& a) { t->onlyA += a.payload; },
        [](Totals* t, const Item& b) { t->onlyB += b.payload; });
  };
  run();  // warms the pool
  int64_t before = BenchHeap::allocations;
  for (auto _ : state) {
    run();
    benchmark::DoNotOptimize(totals);
  }
  BenchHeap::ReportAllocations(state, before, "allocsPerCall");
}

void MatchWithFreshUnorderedMap(benchmark::State& state) {
  const auto first = FirstList(), second = SecondList();
  Totals totals;
  int64_t before = BenchHeap::allocations;
  for (auto _ : state) {
    std::unordered_map<int32_t, std::pair<Item, int32_t>> map;
    int32_t indexA = 0;
    for (const Item& a : first) {
      if (!map.try_emplace(a.key, a, indexA).second) totals.onlyA += a.payload;
      ++indexA;
    }
    for (const Item& b : second) {
      auto found = map.find(b.key);
      if (found == map.end()) {
        totals.onlyB += b.payload;
        continue;
      }
      totals.matched += found->second.first.payload + b.payload;
      map.erase(found);
    }
    // The leftovers in first-list order, as the pooled map gives them.
    indexA = 0;
    for (const Item& a : first) {
      auto left = map.find(a.key);
      if (left != map.end() && left->second.second == indexA) totals.onlyA += a.payload;
      ++indexA;
    }
    benchmark::DoNotOptimize(totals);
  }
  BenchHeap::ReportAllocations(state, before, "allocsPerCall");
}

BENCHMARK(MatchWithPooled);
BENCHMARK(MatchWithFreshUnorderedMap);

}  // namespace
