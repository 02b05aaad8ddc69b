#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>

namespace Fablet::core::reactive {

// Lets an object made by MakeDeferringDestruction outlive a last owner that lets go while one of the
// object's own calls runs: its destruction then waits until the outermost such call has left. Counting
// calls touches no reference count; taking an owner reference from std::enable_shared_from_this would
// cost an atomic read-modify-write per call. Main thread only, like the streams that use it.
class DeferredDestruction {
 public:
  DeferredDestruction(const DeferredDestruction&) = delete;
  DeferredDestruction& operator=(const DeferredDestruction&) = delete;

  // Made by MakeDeferringDestruction: Enter and Leave keep it alive. Otherwise they do nothing.
  bool destructionDeferrable() const { return destroyLater_ != nullptr; }

 protected:
  DeferredDestruction() = default;
  ~DeferredDestruction() = default;

  // Marks the start of a call that must finish on a live object; pairs with Leave.
  void EnterCall() { ++calls_; }
  // Ends that call. Destroys the object when its last owner went during the outermost call: the
  // caller must not touch it afterwards.
  void LeaveCall() {
    if (--calls_ == 0 && ownerGone_) destroyLater_(this);
  }

 private:
  template <class>
  friend class DeferringAllocator;

  void (*destroyLater_)(DeferredDestruction*) = nullptr;  // set by the allocator that made it
  uint32_t calls_ = 0;
  bool ownerGone_ = false;
};

// The allocator behind MakeDeferringDestruction: it destroys the object at once when no call runs,
// and otherwise leaves that to the outermost call's LeaveCall. The memory goes back as usual, when the
// control block's last weak reference (the object's own, for std::enable_shared_from_this) goes.
template <class T>
class DeferringAllocator {
 public:
  using value_type = T;
  DeferringAllocator() = default;
  template <class U>
  DeferringAllocator(const DeferringAllocator<U>&) {}  // NOLINT(google-explicit-constructor): rebinding

  T* allocate(std::size_t n) { return std::allocator<T>().allocate(n); }
  // Not inlined, so that the compiler does not pair a replaced operator delete with operator new.
  [[gnu::noinline]] void deallocate(T* p, std::size_t n) { std::allocator<T>().deallocate(p, n); }

  template <class U, class... Args>
  void construct(U* p, Args&&... args) {
    std::construct_at(p, std::forward<Args>(args)...);
    static_cast<DeferredDestruction*>(p)->destroyLater_ = [](DeferredDestruction* object) {
      std::destroy_at(static_cast<U*>(object));
    };
  }
  template <class U>
  void destroy(U* p) {
    auto* object = static_cast<DeferredDestruction*>(p);
    if (object->calls_ == 0) {
      std::destroy_at(p);
      return;
    }
    object->ownerGone_ = true;
  }

  template <class U>
  friend bool operator==(const DeferringAllocator&, const DeferringAllocator<U>&) {
    return true;
  }
};

// std::make_shared for a type derived from DeferredDestruction, with the deferral switched on.
template <class T, class... Args>
std::shared_ptr<T> MakeDeferringDestruction(Args&&... args) {
  return std::allocate_shared<T>(DeferringAllocator<T>(), std::forward<Args>(args)...);
}

}  // namespace Fablet::core::reactive
