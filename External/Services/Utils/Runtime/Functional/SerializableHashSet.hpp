#pragma once
#include <cstdint>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Application.hpp"
#include "support/Exceptions.hpp"
#include "support/HashSet.hpp"
#include "support/IsAbsent.hpp"

namespace Quillon::Services::Collections {

template <class A = void>
class SerializableHashSet;

// The untyped base: drops the cached set without knowing the element type.
template <>
class SerializableHashSet<void> {
 public:
  virtual ~SerializableHashSet() = default;
  virtual void ResetCache() = 0;

 protected:
  SerializableHashSet() = default;
  SerializableHashSet(const SerializableHashSet&) = default;
  SerializableHashSet& operator=(const SerializableHashSet&) = default;
};

// A set entered in the engine's inspector and stored as the list "_list", in entry order (repeats and
// absent elements included). Enumeration goes over the set view: the present elements, once each.
// It has no editing operations; its content changes only through the stored list, which shows after
// ResetCache while the game runs.
template <class A>
class SerializableHashSet : public SerializableHashSet<> {
 public:
  using Set = Support::HashSet<A>;

  // Walks one set view, which it keeps alive.
  class iterator {
   public:
    using iterator_category = std::input_iterator_tag;
    using value_type = A;
    using difference_type = std::ptrdiff_t;

    iterator() = default;
    explicit iterator(std::shared_ptr<const Set> set) : set_(std::move(set)), it_(set_->begin()) {}
    const A& operator*() const { return *it_; }
    iterator& operator++() {
      ++it_;
      return *this;
    }
    void operator++(int) { ++it_; }
    friend bool operator==(const iterator& it, std::default_sentinel_t) { return it.it_ == it.set_->end(); }

   private:
    std::shared_ptr<const Set> set_;
    typename Set::const_iterator it_;
  };

  SerializableHashSet() = default;

  // The present elements (Option::A of each is Some). While the game runs the set is built once and
  // kept until ResetCache; in edit mode a new one is built on every read.
  std::shared_ptr<const Set> hashSet() const {
    if (!Engine::Application::isPlaying()) return BuildSet();
    if (!_cache) _cache = BuildSet();
    return _cache;
  }
  const std::vector<A>& valuesInSerializedOrder() const { return _list; }
  int32_t Count() const { return static_cast<int32_t>(_list.size()); }
  const A& operator[](int32_t index) const {
    Support::CheckIndex(index, Count());
    return _list[static_cast<size_t>(index)];
  }
  iterator begin() const { return iterator(hashSet()); }
  std::default_sentinel_t end() const { return {}; }

  void ResetCache() override { _cache.reset(); }

  template <class Self, class V>
  static void VisitFields(Self& self, V& v) {
    v("_list", self._list);
  }

 private:
  std::shared_ptr<const Set> BuildSet() const {
    auto set = std::make_shared<Set>();
    for (const A& element : _list)
      if (!Support::IsAbsent(element)) set->Add(element);
    return set;
  }

  std::vector<A> _list;
  mutable std::shared_ptr<const Set> _cache;  // not stored
};

}  // namespace Quillon::Services::Collections
