#pragma once
#include <cstdint>
#include <limits>
#include <memory>

#include "engine/context/Context.hpp"

namespace Engine {

// Mutable state tied to the current engine context: a T made on first use in a context and destroyed
// when that context ends, so a test that recreates the engine starts clean. Meant as a static (a
// function-local static or a static member); it has a constant initializer, so it runs no code during
// static initialisation. Main thread only: another thread gets InvalidOperationException rather than
// a slot of its own.
template <class T>
class PerEngine {
 public:
  constexpr PerEngine() = default;
  PerEngine(const PerEngine&) = delete;
  PerEngine& operator=(const PerEngine&) = delete;

  T& Get() {
    if (!Context::OnMainThread()) Context::RefuseOffMainThread();
    Context& context = Context::Current();
    if (generation_ == context.generation()) return *cached_;
    return Resolve(context);
  }
  T& operator*() { return Get(); }
  T* operator->() { return &Get(); }
  // Whether the current context has made its T yet.
  bool exists() const {
    if (!Context::OnMainThread()) Context::RefuseOffMainThread();
    return slot_ != kUnallocated && Context::Current().FindSlot(slot_) != nullptr;
  }

 private:
  static constexpr uint32_t kUnallocated = std::numeric_limits<uint32_t>::max();

  T& Resolve(Context& context) {
    if (slot_ == kUnallocated) slot_ = Context::AllocateSlot();
    void* object = context.FindSlot(slot_);
    if (!object) {
      Context::SlotObject owned(new T(), [](void* p) { delete static_cast<T*>(p); });
      object = owned.get();
      context.StoreSlot(slot_, std::move(owned));
    }
    generation_ = context.generation();
    cached_ = static_cast<T*>(object);
    return *cached_;
  }

  uint32_t slot_ = kUnallocated;
  uint64_t generation_ = 0;
  T* cached_ = nullptr;
};

}  // namespace Engine
