#pragma once
#include <concepts>
#include <cstdint>
#include <functional>
#include <iterator>
#include <memory>
#include <random>
#include <ranges>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "External/Services/Utils/Runtime/DropdownList.hpp"
#include "External/Services/Utils/Runtime/Functional/Option.hpp"
#include "support/Equality.hpp"
#include "support/Exceptions.hpp"
#include "support/Seq.hpp"

// Operations on lists, read-only lists and sequences. Lists are anything with size() and an
// indexer (std::vector, std::array, std::span); sequences are input ranges (containers, Support::Seq).
// Index-based folds and searches read the count again before every step and create no iterator.
namespace Exts::ListExtensions {

template <class L>
concept IndexedList = requires(L& list, std::size_t i) {
  std::size(list);
  list[i];
};
template <class L>
using ElementOf = std::remove_cvref_t<decltype(std::declval<L&>()[std::size_t{}])>;

// The class's one generator, used by Shuffle and GetRandom only: seeded once per engine context from
// Engine::Random::EntropySeed(), never reseeded.
std::mt19937& random();

namespace detail {
// A uniform draw in [0, n) from random(); n > 0.
int32_t NextIndex(int32_t n);

template <IndexedList L>
int32_t Count(const L& list) {
  return static_cast<int32_t>(std::size(list));
}
template <IndexedList L>
decltype(auto) At(L& list, int32_t i) {
  return list[static_cast<std::size_t>(i)];
}
// Whether the collection holds the key, through its own membership test.
template <class C, class K>
bool Contains(const C& collection, const K& key) {
  if constexpr (requires { collection.Contains(key); })
    return collection.Contains(key);
  else if constexpr (requires { collection.contains(key); })
    return collection.contains(key);
  else
    return std::ranges::find(collection, key) != std::ranges::end(collection);
}
template <class T>
int32_t IndexOfEqual(const std::vector<T>& list, const T& item) {
  for (int32_t i = 0; i < Count(list); ++i)
    if (Support::DefaultEq<T>::Equals(list[static_cast<std::size_t>(i)], item)) return i;
  return -1;
}
}  // namespace detail

// Removal

// Constant time: the last element takes the freed place; every other element keeps its place.
// Throws ArgumentOutOfRangeException for an index outside [0, Count) before changing anything.
template <class T>
T RemoveAtReplacingWithLast(std::vector<T>& list, int32_t index) {
  Support::CheckIndex(index, detail::Count(list), "index");
  auto last = list.size() - 1;
  auto at = static_cast<std::size_t>(index);
  T removed = std::move(list[at]);
  if (at != last) list[at] = std::move(list[last]);
  list.pop_back();
  return removed;
}

template <class T>
T RemoveLast(std::vector<T>& list) {
  Support::CheckIndex(detail::Count(list) - 1, detail::Count(list), "index");
  T last = std::move(list.back());
  list.pop_back();
  return last;
}

// Removes the first equal element.
template <class T>
bool TryRemove(std::vector<T>& array, const std::type_identity_t<T>& element) {
  int32_t i = detail::IndexOfEqual(array, element);
  if (i < 0) return false;
  array.erase(array.begin() + i);
  return true;
}

// Shared generator

// Fisher-Yates from the end: c - 1 draws for c >= 2 elements, none for fewer.
template <IndexedList L>
void Shuffle(L& list) {
  using std::swap;
  int32_t n = detail::Count(list);
  while (n > 1) {
    int32_t k = detail::NextIndex(n);
    --n;
    swap(detail::At(list, k), detail::At(list, n));
  }
}

// The element type's default value for an empty list, without a draw.
template <IndexedList L>
ElementOf<L> GetRandom(const L& list) {
  int32_t count = detail::Count(list);
  if (count == 0) return ElementOf<L>{};
  return detail::At(list, detail::NextIndex(count));
}

// Folds

template <IndexedList L, class A, class F, class Add>
A Sum(const L& list, A default_, F&& f, Add&& add) {
  A acc = std::move(default_);
  for (int32_t i = 0; i < detail::Count(list); ++i) acc = add(std::move(acc), f(detail::At(list, i)));
  return acc;
}
// The data form: f(item, data), so that callers pass state without a closure.
template <IndexedList L, class A, class Data, class F, class Add>
A Sum(const L& list, A default_, const Data& data, F&& f, Add&& add) {
  A acc = std::move(default_);
  for (int32_t i = 0; i < detail::Count(list); ++i) acc = add(std::move(acc), f(detail::At(list, i), data));
  return acc;
}
// Accumulated in list order in single precision.
template <IndexedList L, class F>
requires std::invocable < F&, const ElementOf<L>
& > float Sum(const L& list, F&& f) {
  float acc = 0.0f;
  for (int32_t i = 0; i < detail::Count(list); ++i) acc = acc + static_cast<float>(f(detail::At(list, i)));
  return acc;
}
template <IndexedList L, class Data, class F>
requires std::invocable < F&, const ElementOf<L>
&, const Data& > float Sum(const L& list, const Data& data, F&& f) {
  float acc = 0.0f;
  for (int32_t i = 0; i < detail::Count(list); ++i) acc = acc + static_cast<float>(f(detail::At(list, i), data));
  return acc;
}

// 0 for an empty list; otherwise the single-precision total over the count read once, divided by it.
template <IndexedList L, class F>
float Average(const L& list, F&& f) {
  int32_t n = detail::Count(list);
  if (n == 0) return 0.0f;
  float total = 0.0f;
  for (int32_t i = 0; i < n; ++i) total = total + static_cast<float>(f(detail::At(list, i)));
  return total / static_cast<float>(n);
}

template <IndexedList L, class A, class F>
A Aggregate(const L& list, A seed, F&& f) {
  A acc = std::move(seed);
  for (int32_t i = 0; i < detail::Count(list); ++i) acc = f(std::move(acc), detail::At(list, i));
  return acc;
}

template <std::ranges::input_range R, class Data, class F>
bool Any(const R& list, const Data& data, F&& f) {
  for (const auto& element : list)
    if (f(element, data)) return true;
  return false;
}

// Access

template <IndexedList L>
Quillon::Services::Functional::Option<ElementOf<L>> Get(const L& list, int32_t index) {
  if (index < 0 || index >= detail::Count(list)) return Quillon::Services::Functional::None::_;
  return Quillon::Services::Functional::Option<ElementOf<L>>::Some(detail::At(list, index));
}

// A non-negative index wraps around the count; a negative one, or any index of an empty list, throws
// ArgumentOutOfRangeException.
template <IndexedList L>
ElementOf<L> GetWrapped(const L& list, int32_t index) {
  int32_t count = detail::Count(list);
  int32_t r = count == 0 ? index : index % count;
  Support::CheckIndex(r, count, "index");
  return detail::At(list, r);
}

template <IndexedList L, class F>
requires std::predicate < F&, const ElementOf<L>
& > Quillon::Services::Functional::Option<int32_t> IndexOf(const L& array, F&& condition) {
  for (int32_t i = 0; i < detail::Count(array); ++i)
    if (condition(detail::At(array, i))) return Quillon::Services::Functional::Option<int32_t>::Some(i);
  return Quillon::Services::Functional::None::_;
}
// Equality with the target on the left.
template <IndexedList L>
Quillon::Services::Functional::Option<int32_t> IndexOf(const L& array,
                                                       const std::type_identity_t<ElementOf<L>>& target) {
  for (int32_t i = 0; i < detail::Count(array); ++i)
    if (Support::DefaultEq<ElementOf<L>>::Equals(target, detail::At(array, i)))
      return Quillon::Services::Functional::Option<int32_t>::Some(i);
  return Quillon::Services::Functional::None::_;
}

// Some of the very list object when it is not empty. An empty pointer throws NullReferenceException.
template <class L>
Quillon::Services::Functional::Option<std::shared_ptr<L>> NonZeroOpt(const std::shared_ptr<L>& list) {
  if (std::size(*Support::NotNull(list)) == 0) return Quillon::Services::Functional::None::_;
  return Quillon::Services::Functional::Option<std::shared_ptr<L>>::Some(list);
}
template <class L>
Quillon::Services::Functional::Option<std::shared_ptr<L>> NonZeroOpt2(const std::shared_ptr<L>& list) {
  return NonZeroOpt(list);
}
template <class L>
Quillon::Services::Functional::Option<std::shared_ptr<L>> ToNonEmpty(const std::shared_ptr<L>& list) {
  return NonZeroOpt(list);
}

// Searches: the first hit goes to foundObject; without one it gets its type's default value.

template <std::ranges::input_range R, class T, class F>
requires std::predicate<F&, const T&>
bool TryFindObject(const R& array, F&& condition, T& foundObject) {
  for (const auto& element : array)
    if (condition(element)) {
      foundObject = element;
      return true;
    }
  foundObject = T{};
  return false;
}
template <std::ranges::input_range R, class Data, class T, class F>
requires std::predicate<F&, const T&, const Data&>
bool TryFindObject(const R& array, const Data& data, F&& condition, T& foundObject) {
  for (const auto& element : array)
    if (condition(element, data)) {
      foundObject = element;
      return true;
    }
  foundObject = T{};
  return false;
}

// The first element whose run-time type is T or derives from it (an empty element never matches).
template <class T, std::ranges::input_range R>
bool TryFindObjectOfType(const R& array, std::shared_ptr<T>& foundObject) {
  for (const auto& element : array)
    if (auto cast = std::dynamic_pointer_cast<T>(element)) {
      foundObject = std::move(cast);
      return true;
    }
  foundObject = nullptr;
  return false;
}
template <class B, std::ranges::input_range R>
requires std::derived_from<B, typename std::ranges::range_value_t<R>::element_type>
bool TryFindObjectOfDerivedType(const R& array, std::shared_ptr<B>& foundObject) {
  return TryFindObjectOfType(array, foundObject);
}
// The condition is tested first; an element that meets it but is not a T is passed over.
template <class T, std::ranges::input_range R, class F>
bool TryFindObjectWithCast(const R& array, F&& condition, std::shared_ptr<T>& foundObject) {
  for (const auto& element : array)
    if (condition(element))
      if (auto cast = std::dynamic_pointer_cast<T>(element)) {
        foundObject = std::move(cast);
        return true;
      }
  foundObject = nullptr;
  return false;
}

// Building

// (elements meeting the predicate, the others), both new, in sequence order.
template <std::ranges::input_range R, class F, class A = std::ranges::range_value_t<R>>
std::pair<std::vector<A>, std::vector<A>> Partition(const R& list, F&& predicate) {
  std::pair<std::vector<A>, std::vector<A>> parts;
  for (const auto& element : list) (predicate(element) ? parts.first : parts.second).push_back(element);
  return parts;
}

// Lazy: every pass reads `array` again and yields each element whose selector(element) is not in
// array2 at that moment. The result holds the source, the collection and the selector.
template <class T, class Collection, class Selector>
Support::Seq<T> Except(Support::Seq<T> array, std::shared_ptr<Collection> array2, Selector selector) {
  using Cursor = typename Support::Seq<T>::Cursor;
  return Support::Seq<T>([array = std::move(array), array2 = std::move(array2), selector = std::move(selector)] {
    auto it = std::make_shared<typename Support::Seq<T>::iterator>(array.begin());
    return Cursor([it, array2, selector]() -> std::optional<T> {
      for (; *it != std::default_sentinel; ++*it)
        if (!detail::Contains(*array2, selector(**it))) {
          std::optional<T> hit(**it);
          ++*it;
          return hit;
        }
      return std::nullopt;
    });
  });
}

template <IndexedList L>
void Populate(L& array, const ElementOf<L>& value) {
  for (int32_t i = 0; i < detail::Count(array); ++i) detail::At(array, i) = value;
}

// Swaps the first element equal to item with its neighbour towards the start (nothing when first
// or absent).
template <class A>
void MoveItemTowardsListStartByOnePosition(std::vector<A>& list, const std::type_identity_t<A>& item) {
  int32_t i = detail::IndexOfEqual(list, item);
  if (i >= 1) std::swap(list[static_cast<std::size_t>(i) - 1], list[static_cast<std::size_t>(i)]);
}
template <class A>
void MoveItemTowardsListEndByOnePosition(std::vector<A>& list, const std::type_identity_t<A>& item) {
  int32_t i = detail::IndexOfEqual(list, item);
  if (i >= 0 && i < detail::Count(list) - 1)
    std::swap(list[static_cast<std::size_t>(i) + 1], list[static_cast<std::size_t>(i)]);
}

// The same object, read-only: later changes show through it.
template <class A>
std::shared_ptr<const std::vector<A>> AsReadOnly(const std::shared_ptr<std::vector<A>>& list) {
  return list;
}

template <std::ranges::input_range R, class A = std::ranges::range_value_t<R>>
std::vector<A> ToReadonlyArray(const R& list) {
  std::vector<A> copy;
  for (const auto& element : list) copy.push_back(element);
  return copy;
}

template <std::ranges::input_range R, class Name, class Value, class A = std::ranges::range_value_t<R>>
requires std::invocable<Value&, const A&>
auto ToDropdownList(const R& list, Name&& name, Value&& value)
    -> DropdownList<std::decay_t<std::invoke_result_t<Value&, const A&>>> {
  DropdownList<std::decay_t<std::invoke_result_t<Value&, const A&>>> items;
  for (const auto& element : list) items.push_back({std::string(name(element)), value(element)});
  return items;
}
template <std::ranges::input_range R, class Name, class A = std::ranges::range_value_t<R>>
DropdownList<A> ToDropdownList(const R& list, Name&& name) {
  return ToDropdownList(list, std::forward<Name>(name), [](const A& element) { return element; });
}
template <std::ranges::input_range R>
requires std::convertible_to<std::ranges::range_value_t<R>, std::string> DropdownList<std::string> ToDropdownList(
    const R& list) {
  return ToDropdownList(list, [](const std::string& text) { return text; });
}

// Shuffles the list 1, 2, 3, 4, 5.
void Main();

}  // namespace Exts::ListExtensions
