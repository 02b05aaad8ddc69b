/*
 * Adapts a vector of pairs to the std::any-based list interface and edits that vector in place.
 * Calls that store an element unwrap it through PairOf, which throws before the vector is touched,
 * while searches treat an unsuitable element as not found. Each edit changes the vector first and
 * calls resetCache_ second. Keys are not compared on insertion, so pairs with the same key can
 * stand side by side.
 */
#pragma once
#include <any>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "support/Equality.hpp"
#include "support/Exceptions.hpp"
#include "support/IList.hpp"
#include "support/Seq.hpp"

namespace Quillon::Services::Collections {

// The untyped list view of a serializable dictionary's stored pairs: each element is a std::any of a
// Pair. Two pairs are equal when their keys and their values are (default equality). Every change
// drops the dictionary's lookup. The view refers to the dictionary: use it while that lives.
template <class Pair>
class SerializableDictionaryList final : public Support::IList {
 public:
  // resetCache must hold a callable: edits invoke it without a test, and an empty std::function
  // would throw std::bad_function_call after the vector had already changed.
  SerializableDictionaryList(std::vector<Pair>& pairs, const void* owner, std::function<void()> resetCache)
      : pairs_(pairs), owner_(owner), resetCache_(std::move(resetCache)) {}

  int32_t Add(const std::any& value) override {
    pairs_.push_back(PairOf(value));
    resetCache_();
    return Count() - 1;
  }
  void Insert(int32_t index, const std::any& value) override {
    // Count() itself is allowed and appends: with 3 pairs, indexes 0 to 3 pass and 4 throws.
    // CheckIndex would refuse 3.
    if (index < 0 || index > Count())
      throw Support::ArgumentOutOfRangeException("index", "Index must be within the bounds of the List.");
    pairs_.insert(pairs_.begin() + index, PairOf(value));
    resetCache_();
  }
  void Remove(const std::any& value) override {
    const int32_t index = IndexOf(value);
    // Removes the first equal pair only; without a match neither the vector nor the lookup is
    // touched.
    if (index >= 0) RemoveAt(index);
  }
  void RemoveAt(int32_t index) override {
    CheckIndex(index);
    pairs_.erase(pairs_.begin() + index);
    resetCache_();
  }
  bool Contains(const std::any& value) const override { return IndexOf(value) >= 0; }
  int32_t IndexOf(const std::any& value) const override {
    // The cast needs exactly Pair, so a null element or another type gives -1 here instead of the
    // exceptions of PairOf.
    const Pair* wanted = std::any_cast<Pair>(&value);
    if (!wanted) return -1;
    for (size_t i = 0; i < pairs_.size(); ++i)
      if (Support::Equal(pairs_[i].key(), wanted->key()) && Support::Equal(pairs_[i].value(), wanted->value()))
        return static_cast<int32_t>(i);
    return -1;
  }
  std::any get_Item(int32_t index) const override {
    CheckIndex(index);
    // The std::any holds a copy, so a changed pair must be written back with set_Item.
    return pairs_[static_cast<size_t>(index)];
  }
  void set_Item(int32_t index, const std::any& value) override {
    CheckIndex(index);
    pairs_[static_cast<size_t>(index)] = PairOf(value);
    resetCache_();
  }
  void Clear() override {
    pairs_.clear();
    resetCache_();
  }
  bool IsFixedSize() const override { return false; }
  bool IsReadOnly() const override { return false; }

  void CopyTo(std::vector<std::any>& array, int32_t index) const override {
    if (index < 0) throw Support::ArgumentOutOfRangeException("index", "Non-negative number required.");
    // Tested before the first write, so a failed call leaves the array as it was. With 3 pairs,
    // size 5 and index 3 leave 2 places and throw; index 2 fits. The signed 64-bit difference goes
    // negative when index is past the end.
    if (static_cast<int64_t>(array.size()) - index < Count())
      throw Support::ArgumentException(
          "Destination array was not long enough. Check the destination index, length, and the array's lower bounds.",
          "destinationArray");
    for (const Pair& pair : pairs_) array[static_cast<size_t>(index++)] = pair;
  }
  int32_t Count() const override { return static_cast<int32_t>(pairs_.size()); }
  bool IsSynchronized() const override { return false; }
  const void* SyncRoot() const override { return owner_; }
  Support::Seq<std::any> Items() const override {
    using Cursor = Support::Seq<std::any>::Cursor;
    // Captures the vector's address, not this view, so the sequence may outlive the view but not
    // the vector. Each cursor starts at 0 and rereads the size per step, so pairs appended
    // meanwhile are also visited.
    return Support::Seq<std::any>([pairs = &pairs_] {
      return Cursor([pairs, i = size_t{0}]() mutable -> std::optional<std::any> {
        if (i >= pairs->size()) return std::nullopt;
        return std::any((*pairs)[i++]);
      });
    });
  }

 private:
  // The pair an element holds: ArgumentNullException for the null element, ArgumentException for
  // an element of another type.
  static const Pair& PairOf(const std::any& value) {
    if (!value.has_value()) throw Support::ArgumentNullException("value");
    const Pair* pair = std::any_cast<Pair>(&value);
    if (!pair)
      throw Support::ArgumentException(
          "The value is not a stored pair of this dictionary and cannot be used in this generic collection.", "value");
    return *pair;
  }
  void CheckIndex(int32_t index) const {
    if (index < 0 || index >= Count())
      throw Support::ArgumentOutOfRangeException(
          "index", "Index was out of range. Must be non-negative and less than the size of the collection.");
  }

  std::vector<Pair>& pairs_;
  const void* owner_;
  std::function<void()> resetCache_;
};

}  // namespace Quillon::Services::Collections
