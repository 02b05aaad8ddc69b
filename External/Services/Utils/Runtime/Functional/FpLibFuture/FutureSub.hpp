#pragma once
#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

namespace Fablet::core::concurrent {

// One callback waiting on a heap future. The callback is stored untyped, so one listener array serves
// every payload type; a small one sits inside the record, a larger one on the heap. The caller that
// registered it is not kept: nothing would read it, and small records keep the listener arrays of busy
// futures small. Move-only; records are filled in place, where they are kept.
class FutureSub {
 public:
  FutureSub() = default;
  // Stores the callback of one A into an empty record.
  template <class A, class F>
  void Set(F&& callback) {
    using Callback = std::decay_t<F>;
    if constexpr (fitsInline<Callback>) {
      ::new (static_cast<void*>(storage_)) Callback(std::forward<F>(callback));
      ops_ = &inlineOps<A, Callback>;
    } else {
      *reinterpret_cast<Callback**>(storage_) = new Callback(std::forward<F>(callback));
      ops_ = &heapOps<A, Callback>;
    }
  }

  // Inline, because growing the listener array moves every record: most callbacks are moved by
  // copying their bytes, with no call through the table.
  FutureSub(FutureSub&& other) noexcept : ops_(other.ops_) { TakeCallback(other); }
  FutureSub& operator=(FutureSub&& other) noexcept;
  FutureSub(const FutureSub&) = delete;
  FutureSub& operator=(const FutureSub&) = delete;
  ~FutureSub() { Clear(); }

  // True while no callback is stored.
  bool isEmpty() const { return ops_ == nullptr; }
  // True when copying the record's bytes moves it, and the source may then be freed without being ended.
  bool movesAsBytes() const { return !ops_ || !ops_->relocate; }
  // Ends the stored callback, if any, leaving the record empty.
  void Clear() noexcept {
    if (ops_ && ops_->destroy) ops_->destroy(storage_);
    ops_ = nullptr;
  }
  // Calls the callback once with the value, which must be of the payload type it was made for, and ends
  // it, leaving the record empty, also when it throws.
  void Consume(const void* value) { std::exchange(ops_, nullptr)->consume(storage_, value); }

 private:
  struct Ops {
    // Runs the callback, then ends it however the run ends. One call through the table for both,
    // since every record is run once and then dropped.
    void (*consume)(void* storage, const void* value);
    // Moves the callback and ends the source; null when copying the bytes does that.
    void (*relocate)(void* from, void* to) noexcept;
    void (*destroy)(void* storage) noexcept;  // null when there is nothing to end
  };
  static constexpr std::size_t inlineSize = 4 * sizeof(void*);
  // Pointer alignment keeps a record at 40 bytes; callbacks aligned more strictly go to the heap.
  static constexpr std::size_t inlineAlign = alignof(void*);
  template <class F>
  static constexpr bool fitsInline =
      sizeof(F) <= inlineSize && alignof(F) <= inlineAlign && std::is_nothrow_move_constructible_v<F>;

  template <class F>
  static void Relocate(void* from, void* to) noexcept {
    ::new (to) F(std::move(*static_cast<F*>(from)));
    static_cast<F*>(from)->~F();
  }
  template <class F>
  static void Destroy(void* storage) noexcept {
    static_cast<F*>(storage)->~F();
  }
  template <class A, class F>
  static void ConsumeInline(void* storage, const void* value) {
    F& callback = *static_cast<F*>(storage);
    if constexpr (std::is_trivially_destructible_v<F>) {
      std::invoke(callback, *static_cast<const A*>(value));
    } else {
      struct End {
        F& callback;
        ~End() { callback.~F(); }
      } end{callback};
      std::invoke(callback, *static_cast<const A*>(value));
    }
  }
  template <class A, class F>
  static void ConsumeHeld(void* storage, const void* value) {
    std::unique_ptr<F> callback(*static_cast<F**>(storage));
    std::invoke(*callback, *static_cast<const A*>(value));
  }
  template <class A, class F>
  static constexpr Ops inlineOps{&ConsumeInline<A, F>, std::is_trivially_copyable_v<F> ? nullptr : &Relocate<F>,
                                 std::is_trivially_destructible_v<F> ? nullptr : &Destroy<F>};
  template <class A, class F>
  static constexpr Ops heapOps{&ConsumeHeld<A, F>,
                               nullptr,  // the pointer moves with the bytes
                               [](void* storage) noexcept { delete *static_cast<F**>(storage); }};

  // Moves the callback of other, whose table this record has already taken, and empties other.
  void TakeCallback(FutureSub& other) noexcept {
    if (ops_ && ops_->relocate)
      ops_->relocate(other.storage_, storage_);
    else
      std::memcpy(storage_, other.storage_, inlineSize);
    other.ops_ = nullptr;
  }

  alignas(inlineAlign) std::byte storage_[inlineSize];
  const Ops* ops_ = nullptr;  // null while empty
};

}  // namespace Fablet::core::concurrent
