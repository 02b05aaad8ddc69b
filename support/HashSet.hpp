/*
 * Implements a set as the keys of a Dictionary whose values are an empty struct. Storage, lookup,
 * order and modification rules all come from the map; this class forwards to it and adds an
 * iterator that shows only the keys.
 */
#pragma once
#include <iterator>

#include "support/Dictionary.hpp"

namespace Support {

// The platform's hash set, with the same order and modification rules as Dictionary.
template <class T, class Eq = DefaultEq<T>, class Hash = DefaultHash<T>>
class HashSet {
  struct Nothing {};
  using Map = Dictionary<T, Nothing, Eq, Hash>;

 public:
  class const_iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = T;
    using difference_type = std::ptrdiff_t;
    using reference = const T&;
    using pointer = const T*;
    const_iterator() = default;
    explicit const_iterator(typename Map::const_iterator it) : it_(it) {}
    // Elements are exposed as const only, since changing one in place could leave it filed under
    // an outdated hash.
    const T& operator*() const { return it_->first; }
    const T* operator->() const { return &it_->first; }
    const_iterator& operator++() {
      ++it_;
      return *this;
    }
    const_iterator operator++(int) {
      auto copy = *this;
      ++it_;
      return copy;
    }
    friend bool operator==(const const_iterator& a, const const_iterator& b) { return a.it_ == b.it_; }

   private:
    typename Map::const_iterator it_;
  };

  HashSet() = default;
  HashSet(std::initializer_list<T> items) {
    // The result of Add is ignored, so a repeated item in the list goes unreported. Items are
    // copied, as an initializer_list gives only const access.
    for (const T& item : items) Add(item);
  }

  // Taken by value and moved on, so passing a temporary avoids a copy.
  bool Add(T item) { return map_.TryAdd(std::move(item), Nothing{}); }
  bool Remove(const T& item) { return map_.Remove(item); }
  // Remove for an item that the caller has in another form (see Dictionary::RemoveMatching).
  template <class IsItem>
  bool RemoveMatching(int32_t itemHash, IsItem isItem) {
    // itemHash has to be the value that Hash gives for the wanted item, and isItem has to agree
    // with Eq.
    return map_.RemoveMatching(itemHash, isItem);
  }
  bool Contains(const T& item) const { return map_.ContainsKey(item); }
  int32_t Count() const { return map_.Count(); }
  void Clear() { map_.Clear(); }
  const_iterator begin() const { return const_iterator(map_.begin()); }
  const_iterator end() const { return const_iterator(map_.end()); }

 private:
  Map map_;
};

}  // namespace Support
