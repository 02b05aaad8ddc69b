#pragma once
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <source_location>
#include <type_traits>
#include <utility>

#include "External/Services/Utils/Runtime/Functional/FpLibFuture/FutureErrors.hpp"
#include "External/Services/Utils/Runtime/Functional/FpLibFuture/FutureLink.hpp"
#include "External/Services/Utils/Runtime/Functional/FpLibFuture/FutureListeners.hpp"
#include "External/Services/Utils/Runtime/Functional/FpLibFuture/FutureSub.hpp"
#include "External/Services/Utils/Runtime/Functional/FpLibFuture/HandleBlocks.hpp"
#include "External/Services/Utils/Runtime/Functional/FpLibFuture/IHeapFuture.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/Subscription.hpp"
#include "support/ToText.hpp"

namespace Fablet::core::concurrent {

// A heap future: the value once completed, and the callbacks waiting for it. Pending until
// SetObjHeld, completed for ever after; the listener array is dropped at completion, before the first
// callback runs, so a callback registered from inside another runs at once, nested, and removing a
// callback during completion changes nothing. Always held by shared_ptr, and keeps no reference to
// itself: handles reach it through a FutureLink.
template <class A>
class IHeapFutureImplBase : public IHeapFuture<A> {
 public:
  IHeapFutureImplBase(const IHeapFutureImplBase&) = delete;
  IHeapFutureImplBase& operator=(const IHeapFutureImplBase&) = delete;
  ~IHeapFutureImplBase() override {
    if (link_) link_->FutureGone();
  }

  Quillon::Services::Functional::Option<A> value() const final {
    using Option = Quillon::Services::Functional::Option<A>;
    return isCompleted() ? Option::Some(obj) : Option::None;
  }
  bool isCompleted() const final { return listeners.isCompleted(); }
  std::shared_ptr<reactive::ISubscription> OnComplete(
      std::function<void(const A&)> action, data::CallerData caller = std::source_location::current()) final {
    return Listen(std::move(action), caller);
  }

  // Added: OnComplete for any callable, stored as it is rather than in a std::function. The caller
  // data is accepted and not kept, here and in AddListener: nothing reads it.
  template <std::invocable<const A&> F>
  std::shared_ptr<reactive::ISubscription> Listen(F&& action, const data::CallerData& /*caller*/) {
    if (isCompleted()) {
      std::invoke(action, obj);
      return reactive::Subscription::Empty;
    }
    uint64_t id = Store(std::forward<F>(action));
    if (!link_) link_ = detail::FutureLink::Make(this);
    return std::allocate_shared<ListenerSubscription>(detail::HandleAllocator<ListenerSubscription>(), *link_, id);
  }

  // Added: registers a callback that is never withdrawn, so no handle is made. Runs it at once when
  // the future has completed.
  template <std::invocable<const A&> F>
  void AddListener(F&& callback, const data::CallerData& /*caller*/) {
    if (isCompleted())
      std::invoke(callback, obj);
    else
      Store(std::forward<F>(callback));
  }

  // AddListener for a future its caller knows to be pending: stores the callback without asking.
  template <std::invocable<const A&> F>
  void AddPendingListener(F&& callback) {
    Store(std::forward<F>(callback));
  }

  // Added, for diagnostics: the waiting callbacks and the length of the array that holds them.
  uint32_t listenersCount() const { return listeners.listenersCount(); }
  uint32_t listenersCapacity() const { return listeners.capacity(); }

 protected:
  IHeapFutureImplBase() = default;

  // Completing again: "Trying to complete future with ..." with the offered and the held value. Out of
  // line and cold, since the texts it builds would give every completion a stack frame.
  [[noreturn, gnu::noinline, gnu::cold]] void ThrowCompleted(const A& offered) const {
    detail::ThrowAlreadyCompleted(Support::Text(offered), Support::Text(obj));
  }

  // Completes a pending future: stores the value, then runs each callback once in slot order. A
  // callback that throws stops the rest, which are dropped; the future stays completed. A callback may
  // drop the last reference to the future: the caller owns it while this runs (as a listener does), or
  // takes an owner first.
  void SetObjHeld(A a) {
    obj = std::move(a);
    listeners.Complete(&obj);
  }

 private:
  // Fills a new record in place; one whose callback cannot be stored is taken out again.
  template <class F>
  uint64_t Store(F&& callback) {
    uint64_t id;
    FutureSub& record = listeners.Add(id);
    try {
      record.template Set<A>(std::forward<F>(callback));
    } catch (...) {
      listeners.Remove(id);
      throw;
    }
    return id;
  }

  // The handle of a callback registered while pending. Unsubscribing withdraws the callback while the
  // future is pending and only ends the handle once it has completed; it is true the first time, as
  // for every subscription. The future is reached through its link, not owned: a callback that keeps
  // its own handle must not keep its future alive through it.
  class ListenerSubscription final : public reactive::ISubscription {
   public:
    ListenerSubscription(detail::FutureLink& link, uint64_t id) : link(&link), id(id) { link.Hold(); }
    ListenerSubscription(const ListenerSubscription&) = delete;
    ListenerSubscription& operator=(const ListenerSubscription&) = delete;
    ~ListenerSubscription() override {
      if (link) link->Release();
    }

    bool isSubscribed() const override { return link != nullptr; }
    // The withdrawn callback may own this handle or the future: nothing of either is touched after it.
    bool Unsubscribe() override {
      if (!link) return false;
      detail::FutureLink* held = std::exchange(link, nullptr);
      if (void* pending = held->future()) static_cast<IHeapFutureImplBase*>(pending)->listeners.Remove(id);
      held->Release();
      return true;
    }
    void Dispose() override { Unsubscribe(); }

   private:
    detail::FutureLink* link;  // null once unsubscribed
    uint64_t id;
  };

  // Made at the first handle: what handles reach this future through.
  detail::FutureLink* link_ = nullptr;
  A obj{};
  detail::FutureListeners listeners;
};

}  // namespace Fablet::core::concurrent
