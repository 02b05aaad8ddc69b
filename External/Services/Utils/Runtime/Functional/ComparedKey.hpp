#pragma once
#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "support/Equality.hpp"
#include "support/ToText.hpp"

namespace Quillon::Services::Collections {

// Addition: a key that compares and hashes through the comparer its container was given, so that the
// platform's hash containers (Support::Dictionary, Support::HashSet) can use a comparer chosen at run
// time. The container keeps the comparer alive for as long as its keys.
template <class K>
class ComparedKey {
 public:
  using Comparer = std::shared_ptr<const Support::IEqualityComparer<K>>;

  ComparedKey(K key, const Support::IEqualityComparer<K>& comparer) : key_(std::move(key)), comparer_(&comparer) {}

  const K& key() const { return key_; }
  bool Equals(const ComparedKey& other) const { return comparer_->Equals(key_, other.key_); }
  int32_t GetHashCode() const { return comparer_->GetHashCode(key_); }
  std::string ToString() const { return Support::Text(key_); }

  // The comparer argument, or the default equality for an empty one.
  static Comparer Resolve(Comparer comparer) {
    return comparer ? std::move(comparer) : Support::EqualityComparer<K>::Default();
  }

 private:
  K key_;
  const Support::IEqualityComparer<K>* comparer_;
};

// An iterator over a container keyed by ComparedKey that shows its elements through a projection:
// KeyOf for a set (the key), EntryOf for a map (the pair of references to key and value), ValueOf for
// a map (the value).
template <class It, class Projection>
class ProjectedIterator {
 public:
  using iterator_category = std::forward_iterator_tag;
  using difference_type = std::ptrdiff_t;
  using reference = decltype(Projection{}(*std::declval<It>()));
  using value_type = std::remove_cvref_t<reference>;

  ProjectedIterator() = default;
  explicit ProjectedIterator(It it) : it_(it) {}
  reference operator*() const { return Projection{}(*it_); }
  ProjectedIterator& operator++() {
    ++it_;
    return *this;
  }
  ProjectedIterator operator++(int) {
    auto copy = *this;
    ++it_;
    return copy;
  }
  friend bool operator==(const ProjectedIterator& a, const ProjectedIterator& b) { return a.it_ == b.it_; }

 private:
  It it_;
};

struct KeyOf {
  template <class Key>
  decltype(auto) operator()(const Key& key) const {
    return key.key();
  }
};
struct EntryOf {
  template <class Entry>
  auto operator()(const Entry& entry) const {
    return std::pair<decltype(entry.first.key()), decltype((entry.second))>(entry.first.key(), entry.second);
  }
};
struct ValueOf {
  template <class Entry>
  const auto& operator()(const Entry& entry) const {
    return entry.second;
  }
};

}  // namespace Quillon::Services::Collections
