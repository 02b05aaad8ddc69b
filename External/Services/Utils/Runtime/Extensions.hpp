#pragma once
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

#include "External/Services/Utils/Runtime/Functional/Option.hpp"
#include "External/Services/Utils/Runtime/ListExtensions.hpp"
#include "engine/random/Random.hpp"
#include "support/Exceptions.hpp"
#include "support/TimeSpan.hpp"

// Random picks from read-only lists (anything with size() and an indexer), uniform or by weight,
// drawn from the engine's generator (not ListExtensions' own), plus two small conversions. Main
// thread only: the draws interleave with every other user of the engine's generator.
namespace Quillon::Services::Utils::Extensions {

// A uniform index in [0, Count); 0 for an empty list (the engine's empty range).
template <Exts::ListExtensions::IndexedList L>
int32_t RandomItemIndex(const L& arr) {
  return Engine::Random::Range(0, Exts::ListExtensions::detail::Count(arr));
}

// A uniform element; an empty list throws ArgumentOutOfRangeException.
template <Exts::ListExtensions::IndexedList L>
Exts::ListExtensions::ElementOf<L> RandomItem(const L& arr) {
  int32_t index = RandomItemIndex(arr);
  Support::CheckIndex(index, Exts::ListExtensions::detail::Count(arr));
  return Exts::ListExtensions::detail::At(arr, index);
}

// None for an empty list, without a draw.
template <Exts::ListExtensions::IndexedList L>
Functional::Option<Exts::ListExtensions::ElementOf<L>> RandomItemSafe(const L& arr) {
  int32_t count = Exts::ListExtensions::detail::Count(arr);
  if (count == 0) return Functional::None::_;
  return Functional::Option<Exts::ListExtensions::ElementOf<L>>::Some(
      Exts::ListExtensions::detail::At(arr, Engine::Random::Range(0, count)));
}

// Index i with probability w_i / total for non-negative weights; items of weight 0 or less are never
// chosen, and a draw on a boundary picks the earlier item. None for an empty list (no draw, no weight
// read) or when no positive weight covers the draw (a total of 0 included). Each weight up to the hit
// is read twice; a throwing getWeight passes its exception on.
template <Exts::ListExtensions::IndexedList L, class F>
  requires std::invocable<const F&, const Exts::ListExtensions::ElementOf<L>&>
Functional::Option<int32_t> RandomWeightedIndexSafe(const L& arr, const F& getWeight) {
  using Exts::ListExtensions::detail::At;
  using Exts::ListExtensions::detail::Count;
  if (Count(arr) == 0) return Functional::None::_;
  float total = Exts::ListExtensions::Sum(arr, getWeight, [](const auto& item, const F& weight) -> float {
    return weight(item);
  });
  float r = Engine::Random::Range(0.0f, total);
  float sum = 0;
  for (int32_t i = 0; i < Count(arr); ++i) {
    float w = getWeight(At(arr, i));
    if (w <= 0) continue;
    sum = sum + w;
    if (r <= sum) return Functional::Option<int32_t>::Some(i);
  }
  return Functional::None::_;
}

// The weighted index, or else a uniform one (a second draw).
template <Exts::ListExtensions::IndexedList L, class F>
  requires std::invocable<const F&, const Exts::ListExtensions::ElementOf<L>&>
int32_t RandomWeightedIndex(const L& arr, const F& getWeight) {
  Functional::Option<int32_t> index = RandomWeightedIndexSafe(arr, getWeight);
  return index ? index.unsafeGet() : RandomItemIndex(arr);
}

// The element at RandomWeightedIndex; an empty list throws ArgumentOutOfRangeException.
template <Exts::ListExtensions::IndexedList L, class F>
  requires std::invocable<const F&, const Exts::ListExtensions::ElementOf<L>&>
Exts::ListExtensions::ElementOf<L> RandomWeighted(const L& arr, const F& getWeight) {
  int32_t index = RandomWeightedIndex(arr, getWeight);
  Support::CheckIndex(index, Exts::ListExtensions::detail::Count(arr));
  return Exts::ListExtensions::detail::At(arr, index);
}

// The element at RandomWeightedIndexSafe, or None.
template <Exts::ListExtensions::IndexedList L, class F>
  requires std::invocable<const F&, const Exts::ListExtensions::ElementOf<L>&>
Functional::Option<Exts::ListExtensions::ElementOf<L>> RandomWeightedSafe(const L& arr, const F& getWeight) {
  Functional::Option<int32_t> index = RandomWeightedIndexSafe(arr, getWeight);
  if (!index) return Functional::None::_;
  return Exts::ListExtensions::Get(arr, index.unsafeGet());
}

// The first maxLength UTF-16 code units, or value itself when it is no longer (empty included);
// nothing marks the cut. A negative maxLength on a non-empty value throws ArgumentOutOfRangeException.
std::string Truncate(std::string_view value, int32_t maxLength);
// The seconds as whole milliseconds, halves away from zero. NaN throws ArgumentException, a length
// beyond a time span's range OverflowException.
Support::TimeSpan ToTimeSpanSeconds(float seconds);

}  // namespace Quillon::Services::Utils::Extensions
