#pragma once
#include <cstddef>
#include <functional>
#include <new>
#include <type_traits>
#include <utility>

#include "External/Services/Utils/Runtime/Functional/CallerData.hpp"

namespace Fablet::core::concurrent {

// One callback waiting on a heap future, with the caller that registered it (kept for diagnostics;
// nothing reads it back). The callback is stored untyped, so one listener array serves every payload
// type; a small one sits inside the record, a larger one on the heap. Move-only; records are filled
// in place, where they are kept.
class FutureSub {
 public:
  FutureSub() = default;
  // Stores the callback of one A into an empty record.
  template <class A, class F>
  void Set(F&& callback, data::CallerData caller) {
    using Callback = std::decay_t<F>;
    if constexpr (fitsInline<Callback>) {
      ::new (static_cast<void*>(storage_)) Callback(std::forward<F>(callback));
      ops_ = &inlineOps<A, Callback>;
    } else {
      *reinterpret_cast<Callback**>(storage_) = new Callback(std::forward<F>(callback));
      ops_ = &heapOps<A, Callback>;
    }
    caller_ = caller;
  }

  FutureSub(FutureSub&& other) noexcept;
  FutureSub& operator=(FutureSub&& other) noexcept;
  FutureSub(const FutureSub&) = delete;
  FutureSub& operator=(const FutureSub&) = delete;
  ~FutureSub();

  // Calls the callback with the value, which must be of the payload type it was made for.
  void Invoke(const void* value) { ops_->run(storage_, value); }
  const data::CallerData& caller() const { return caller_; }

 private:
  struct Ops {
    void (*run)(void* storage, const void* value);
    void (*relocate)(void* from, void* to) noexcept;  // moves the callback and ends the source
    void (*destroy)(void* storage) noexcept;
  };
  static constexpr std::size_t inlineSize = 4 * sizeof(void*);
  static constexpr std::size_t inlineAlign = alignof(std::max_align_t);
  template <class F>
  static constexpr bool fitsInline =
      sizeof(F) <= inlineSize && alignof(F) <= inlineAlign && std::is_nothrow_move_constructible_v<F>;

  template <class A, class F>
  static constexpr Ops inlineOps{
      [](void* storage, const void* value) { std::invoke(*static_cast<F*>(storage), *static_cast<const A*>(value)); },
      [](void* from, void* to) noexcept {
        ::new (to) F(std::move(*static_cast<F*>(from)));
        static_cast<F*>(from)->~F();
      },
      [](void* storage) noexcept { static_cast<F*>(storage)->~F(); }};
  template <class A, class F>
  static constexpr Ops heapOps{
      [](void* storage, const void* value) { std::invoke(**static_cast<F**>(storage), *static_cast<const A*>(value)); },
      [](void* from, void* to) noexcept { *static_cast<F**>(to) = *static_cast<F**>(from); },
      [](void* storage) noexcept { delete *static_cast<F**>(storage); }};

  alignas(inlineAlign) std::byte storage_[inlineSize];
  const Ops* ops_ = nullptr;  // null while empty
  data::CallerData caller_;
};

}  // namespace Fablet::core::concurrent
