#pragma once
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

#include "support/Equality.hpp"

// Growable-list operations over storage the caller owns: an array (its length is the capacity) and
// an element count, kept in two fields of the caller's object. Slots at and after `count` hold the
// default value, except after CutOut. An operation that may replace the array takes the caller's
// array slot by reference.
namespace Fablet::core::collection::AList {

template <class A>
using Array = std::shared_ptr<std::vector<A>>;  // addition: the caller's array slot
template <class A>
using Comparer = std::shared_ptr<const Support::IEqualityComparer<A>>;

namespace detail {
[[noreturn]] void ThrowCapacityBelowSize(uint32_t capacity, uint32_t count);
[[noreturn]] void ThrowInsertBeyondCount(uint32_t index, uint32_t count);
[[noreturn]] void ThrowInsertNegative(int32_t index);
[[noreturn]] void ThrowIndexNotBelowCount(uint32_t index, uint32_t count);
[[noreturn]] void ThrowNegative(int32_t index);
[[noreturn]] void ThrowEndBeyondCount(uint32_t endIndex, uint32_t index, uint32_t length, uint32_t count);
[[noreturn]] void ThrowReplacingIndexNotBelowCount(uint32_t index, uint32_t count);

template <class A>
bool Same(const A& element, const A& a, const Comparer<A>& cmp) {
  return cmp ? cmp->Equals(element, a) : Support::DefaultEq<A>::Equals(element, a);
}
template <class A>
uint32_t Length(const Array<A>& arr) {
  return static_cast<uint32_t>(arr->size());
}
}  // namespace detail

// The one shared empty array of A (addition): its length is 0, so nothing can be written into it.
template <class A>
const Array<A>& EmptyArray() {
  static const Array<A> empty = std::make_shared<std::vector<A>>();
  return empty;
}

// Resizes the store to exactly `capacity`, never below `count`.
template <class A>
void SetCapacity(Array<A>& arr, uint32_t count, uint32_t capacity) {
  if (capacity < count) detail::ThrowCapacityBelowSize(capacity, count);
  if (detail::Length(arr) == capacity) return;
  if (capacity == 0) {
    arr = EmptyArray<A>();
    return;
  }
  auto next = std::make_shared<std::vector<A>>(capacity);
  std::copy_n(arr->begin(), count, next->begin());
  arr = std::move(next);
}

// Grows to 4, then doubles, or straight to `minimumCapacity` when doubling is not enough.
template <class A>
void EnsureCapacity(Array<A>& arr, uint32_t count, uint32_t minimumCapacity) {
  uint32_t length = detail::Length(arr);
  if (minimumCapacity <= length) return;
  uint32_t candidate = length == 0 ? 4u : length * 2u;
  SetCapacity(arr, count, std::max(candidate, minimumCapacity));
}

template <class A>
void Add(Array<A>& arr, uint32_t& count, std::type_identity_t<A> a) {
  EnsureCapacity(arr, count, count + 1);
  (*arr)[count] = std::move(a);
  ++count;
}

template <class A>
void AddAll(Array<A>& arr, uint32_t& count, std::span<const std::type_identity_t<A>> arrayToAdd) {
  auto length = static_cast<uint32_t>(arrayToAdd.size());
  EnsureCapacity(arr, count, count + length);
  std::copy(arrayToAdd.begin(), arrayToAdd.end(), arr->begin() + count);
  count += length;
}

// Clears the used slots; the capacity stays.
template <class A>
void Clear(const Array<A>& arr, uint32_t& count) {
  std::fill_n(arr->begin(), count, A{});
  count = 0;
}

// `index` is the first equal element's position, or `count` when none is equal.
template <class A>
bool IndexOf(const Array<A>& arr, uint32_t count, const std::type_identity_t<A>& a, uint32_t& index,
             const std::type_identity_t<Comparer<A>>& cmp = {}) {
  for (index = 0; index < count; ++index)
    if (detail::Same((*arr)[index], a, cmp)) return true;
  return false;
}

template <class A>
bool Contains(const Array<A>& arr, uint32_t count, const std::type_identity_t<A>& a,
              const std::type_identity_t<Comparer<A>>& cmp = {}) {
  uint32_t index;
  return IndexOf(arr, count, a, index, cmp);
}

// Inserts before `index`; an index equal to `count` appends.
template <class A>
void Insert(Array<A>& arr, uint32_t& count, std::type_identity_t<A> a, uint32_t index) {
  if (index > count) detail::ThrowInsertBeyondCount(index, count);
  if (detail::Length(arr) == count) EnsureCapacity(arr, count, count + 1);
  std::move_backward(arr->begin() + index, arr->begin() + count, arr->begin() + count + 1);
  (*arr)[index] = std::move(a);
  ++count;
}
template <class A>
void Insert(Array<A>& arr, uint32_t& count, std::type_identity_t<A> a, int32_t index) {
  if (index < 0) detail::ThrowInsertNegative(index);
  Insert(arr, count, std::move(a), static_cast<uint32_t>(index));
}

// Removes `length` elements from `index` and returns them. The vacated slots keep their old
// contents (they are copied from, not cleared).
template <class A>
Array<A> CutOut(Array<A>& arr, uint32_t& count, uint32_t index, uint32_t length) {
  if (index >= count) detail::ThrowIndexNotBelowCount(index, count);
  // Checked in 64 bits so that a length running past the 32-bit range is refused, not wrapped.
  uint64_t endIndex = uint64_t{index} + length;
  if (endIndex > count) detail::ThrowEndBeyondCount(static_cast<uint32_t>(endIndex), index, length, count);
  auto cut = std::make_shared<std::vector<A>>(arr->begin() + index, arr->begin() + endIndex);
  std::copy(arr->begin() + endIndex, arr->begin() + count, arr->begin() + index);
  count -= length;
  return cut;
}

// Removes the element at `index`, keeping the order of the rest.
template <class A>
A RemoveAt(const Array<A>& arr, uint32_t& count, uint32_t index) {
  if (index >= count) detail::ThrowIndexNotBelowCount(index, count);
  A removed = std::move((*arr)[index]);
  --count;
  std::move(arr->begin() + index + 1, arr->begin() + count + 1, arr->begin() + index);
  (*arr)[count] = A{};
  return removed;
}
template <class A>
A RemoveAt(const Array<A>& arr, uint32_t& count, int32_t index) {
  if (index < 0) detail::ThrowNegative(index);
  return RemoveAt(arr, count, static_cast<uint32_t>(index));
}

// Constant-time removal: the last element moves into the freed slot.
template <class A>
A RemoveAtReplacingWithLast(const Array<A>& arr, uint32_t& count, uint32_t index) {
  if (index >= count) detail::ThrowReplacingIndexNotBelowCount(index, count);
  uint32_t last = count - 1;
  A removed = std::move((*arr)[index]);
  count = last;
  if (index != last) (*arr)[index] = std::move((*arr)[last]);
  (*arr)[last] = A{};
  return removed;
}
template <class A>
A RemoveAtReplacingWithLast(const Array<A>& arr, uint32_t& count, int32_t index) {
  if (index < 0) detail::ThrowNegative(index);
  return RemoveAtReplacingWithLast(arr, count, static_cast<uint32_t>(index));
}

// Removes the first element equal to `a`, keeping order.
template <class A>
bool Remove(const Array<A>& arr, uint32_t& count, const std::type_identity_t<A>& a,
            const std::type_identity_t<Comparer<A>>& cmp = {}) {
  uint32_t index;
  if (!IndexOf(arr, count, a, index, cmp)) return false;
  RemoveAt(arr, count, index);
  return true;
}

// Removes the first element equal to `a` in constant time after the search.
template <class A>
bool RemoveReplacingWithLast(const Array<A>& arr, uint32_t& count, const std::type_identity_t<A>& a,
                             const std::type_identity_t<Comparer<A>>& cmp = {}) {
  uint32_t index;
  if (!IndexOf(arr, count, a, index, cmp)) return false;
  RemoveAtReplacingWithLast(arr, count, index);
  return true;
}

// Tests every element once; an element moved into a tested slot is tested there.
template <class A, std::predicate<const A&> P>
void RemoveWhere(const Array<A>& arr, uint32_t& count, P&& predicate, bool replaceRemovedElementWithLast) {
  uint32_t i = 0;
  while (i < count) {
    if (!std::invoke(predicate, std::as_const((*arr)[i]))) {
      ++i;
    } else if (replaceRemovedElementWithLast) {
      RemoveAtReplacingWithLast(arr, count, i);
    } else {
      RemoveAt(arr, count, i);
    }
  }
}

}  // namespace Fablet::core::collection::AList
