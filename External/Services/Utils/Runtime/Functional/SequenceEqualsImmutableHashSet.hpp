#pragma once
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "External/Services/Utils/Runtime/Functional/CollectionExtensions.hpp"
#include "support/Equality.hpp"
#include "support/Exceptions.hpp"
#include "support/HashSet.hpp"

namespace Collections {

// A hash set compared by content in enumeration order (two sets with the same elements enumerated in
// different orders differ). It wraps a shared set and offers no change of its own; changes made to
// the set through other references show here. The hash is that of the wrapped set object.
template <class A>
class SequenceEqualsImmutableHashSet {
 public:
  using Set = std::shared_ptr<Support::HashSet<A>>;

  SequenceEqualsImmutableHashSet() : set_(std::make_shared<Support::HashSet<A>>()) {}
  // A wrapper over that very set.
  explicit SequenceEqualsImmutableHashSet(Set set) : set_(Support::NotNull(std::move(set))) {}

  const Set& set() const { return set_; }
  int32_t Count() const { return set_->Count(); }
  auto begin() const { return set_->begin(); }
  auto end() const { return set_->end(); }

  bool Equals(const SequenceEqualsImmutableHashSet& other) const {
    return Count() == other.Count() && std::equal(begin(), end(), other.begin(), other.end(),
                                                  [](const A& a, const A& b) { return Support::Equal(a, b); });
  }
  friend bool operator==(const SequenceEqualsImmutableHashSet& left, const SequenceEqualsImmutableHashSet& right) {
    return left.Equals(right);
  }
  int32_t GetHashCode() const { return Support::IdentityHash(set_.get()); }
  // "[1, 2, 3]".
  std::string ToString() const { return Quillon::Services::Collections::Extensions::MkStr(*set_, ", ", "[", "]"); }

 private:
  Set set_;  // `set`
};

}  // namespace Collections
