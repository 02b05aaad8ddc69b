#pragma once
#include <algorithm>
#include <cstdint>
#include <memory>
#include <ranges>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "External/Services/Utils/Runtime/Functional/CollectionExtensions.hpp"
#include "support/Equality.hpp"
#include "support/Exceptions.hpp"

namespace Collections {

// A growable list compared by content, so that it can serve as a value whose changes are found by
// comparison. It wraps a shared list: changes made to the list through other references show here.
// Only the typed equality looks at the content; the hash stays that of the object (identity).
template <class A>
class SequenceEqualsList {
 public:
  using List = std::shared_ptr<std::vector<A>>;

  SequenceEqualsList() : list_(std::make_shared<std::vector<A>>()) {}
  // A wrapper over that very list.
  explicit SequenceEqualsList(List list) : list_(Support::NotNull(std::move(list))) {}
  // A wrapper over a new list of the items, in order.
  template <std::ranges::input_range R>
    requires(!std::same_as<std::remove_cvref_t<R>, List> && !std::same_as<std::remove_cvref_t<R>, SequenceEqualsList>)
  explicit SequenceEqualsList(const R& items) : list_(std::make_shared<std::vector<A>>()) {
    for (const auto& item : items) list_->push_back(item);
  }

  const List& list() const { return list_; }

  // The list's own operations.
  int32_t Count() const { return static_cast<int32_t>(list_->size()); }
  bool IsReadOnly() const { return false; }
  const A& operator[](int32_t index) const {
    Support::CheckIndex(index, Count());
    return (*list_)[static_cast<size_t>(index)];
  }
  void set_Item(int32_t index, A item) {
    Support::CheckIndex(index, Count());
    (*list_)[static_cast<size_t>(index)] = std::move(item);
  }
  void Add(A item) { list_->push_back(std::move(item)); }
  void Insert(int32_t index, A item) {
    if (index < 0 || index > Count())
      throw Support::ArgumentOutOfRangeException("index", "Index must be within the bounds of the List.");
    list_->insert(list_->begin() + index, std::move(item));
  }
  bool Remove(const A& item) {
    int32_t index = IndexOf(item);
    if (index < 0) return false;
    RemoveAt(index);
    return true;
  }
  void RemoveAt(int32_t index) {
    Support::CheckIndex(index, Count());
    list_->erase(list_->begin() + index);
  }
  void Clear() { list_->clear(); }
  bool Contains(const A& item) const { return IndexOf(item) >= 0; }
  int32_t IndexOf(const A& item) const {
    auto found = std::find_if(list_->begin(), list_->end(), [&](const A& each) { return Support::Equal(each, item); });
    return found == list_->end() ? -1 : static_cast<int32_t>(found - list_->begin());
  }
  void CopyTo(std::vector<A>& array, int32_t arrayIndex) const {
    if (arrayIndex < 0) throw Support::ArgumentOutOfRangeException("arrayIndex", "Non-negative number required.");
    if (static_cast<int64_t>(array.size()) - arrayIndex < Count())
      throw Support::ArgumentException(
          "Destination array was not long enough. Check the destination index, length, and the array's lower bounds.",
          "destinationArray");
    std::copy(list_->begin(), list_->end(), array.begin() + arrayIndex);
  }
  auto begin() const { return list_->cbegin(); }
  auto end() const { return list_->cend(); }

  // The same count and equal elements at every index, by their default equality.
  bool Equals(const SequenceEqualsList& other) const {
    return std::ranges::equal(*list_, *other.list_, [](const A& a, const A& b) { return Support::Equal(a, b); });
  }
  friend bool operator==(const SequenceEqualsList& left, const SequenceEqualsList& right) { return left.Equals(right); }
  // "[1, 2, 3]".
  std::string ToString() const { return Quillon::Services::Collections::Extensions::MkStr(*list_, ", ", "[", "]"); }

 private:
  List list_;  // `list`
};

}  // namespace Collections
