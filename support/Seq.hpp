#pragma once
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace Support {

// A lazily produced, re-traversable sequence. Each traversal starts a new cursor, so the work runs
// when, and as often as, the sequence is traversed.
template <class T>
class Seq {
 public:
  using Cursor = std::function<std::optional<T>()>;
  using Start = std::function<Cursor()>;

  class iterator {
   public:
    using iterator_category = std::input_iterator_tag;
    using value_type = T;
    using difference_type = std::ptrdiff_t;
    using reference = const T&;
    using pointer = const T*;

    iterator() = default;
    explicit iterator(Cursor cursor) : cursor_(std::make_shared<Cursor>(std::move(cursor))) { Next(); }
    const T& operator*() const { return *current_; }
    const T* operator->() const { return &*current_; }
    iterator& operator++() {
      Next();
      return *this;
    }
    void operator++(int) { Next(); }
    friend bool operator==(const iterator& it, std::default_sentinel_t) { return !it.current_; }

   private:
    void Next() { current_ = (*cursor_)(); }
    std::shared_ptr<Cursor> cursor_;
    std::optional<T> current_;
  };

  Seq() : start_([] { return Cursor([] { return std::optional<T>(); }); }) {}
  explicit Seq(Start start) : start_(std::move(start)) {}

  // A sequence over a shared list; traversal re-reads the count at every step.
  static Seq Over(std::shared_ptr<const std::vector<T>> items) {
    return Seq([items = std::move(items)] {
      return Cursor([items, i = std::size_t{0}]() mutable {
        return i < items->size() ? std::optional<T>((*items)[i++]) : std::optional<T>();
      });
    });
  }
  static Seq Of(std::vector<T> items) { return Over(std::make_shared<const std::vector<T>>(std::move(items))); }

  // A live view of part(element) over a range's iterators; the range must outlive the sequence.
  template <class Range, class F>
  static Seq Project(const Range* range, F part) {
    return Seq([range, part] { return ProjectCursor(range, part); });
  }
  // The same over a shared range, which the sequence keeps alive.
  template <class Range, class F>
  static Seq Project(std::shared_ptr<const Range> range, F part) {
    return Seq([range = std::move(range), part] { return ProjectCursor(range, part); });
  }

  iterator begin() const { return iterator(start_()); }
  std::default_sentinel_t end() const { return {}; }

  std::vector<T> ToVector() const {
    std::vector<T> items;
    for (const T& item : *this) items.push_back(item);
    return items;
  }

 private:
  template <class RangePtr, class F>
  static Cursor ProjectCursor(RangePtr range, F part) {
    return Cursor([range, part, it = range->begin()]() mutable -> std::optional<T> {
      if (it == range->end()) return std::nullopt;
      return std::optional<T>(part(*it++));
    });
  }

  Start start_;
};

}  // namespace Support
