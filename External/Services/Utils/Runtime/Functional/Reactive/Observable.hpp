#pragma once
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "External/Services/Utils/Runtime/Functional/Option.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/DeferredDestruction.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/EmptyObservable.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/IRxObservable2.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/ITracker.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/ObservableSubscription.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/Subscription.hpp"
#include "External/Services/Utils/Runtime/Functional/Unit.hpp"
#include "support/Delegate.hpp"
#include "support/Exceptions.hpp"
#include "support/ExceptionRef.hpp"
#include "support/Finally.hpp"
#include "support/Seq.hpp"

namespace Fablet::core::reactive {

template <class A = void>
class Observable;

// The static class `Observable`: the process-wide error hook of all streams and the factories that
// turn callback registrations into streams.
template <>
struct Observable<void> {
  using OnError = Support::Delegate<void(const std::string&)>;
  // The callback an event source is registered with: the same object is registered and unregistered.
  template <class A>
  using Push = Support::Delegate<void(const A&)>;

  using OnException = Support::Delegate<void(const Support::ExceptionRef&, const std::string&)>;

  // Called with the lost-handle report when set; nothing in the system sets it.
  static OnError& onError();
  // A hook for a failure and its message; nothing in the system sets or calls it.
  static OnException& onException();

  // The shared stream that never emits.
  template <class A>
  static const std::shared_ptr<EmptyObservable<A>>& Empty() {
    return EmptyObservable<A>::Instance;
  }

  // A stream registered with the event source while it has subscribers: registerCallback(push) at the
  // first subscriber, unregisterCallback(push) with the same push once the last one has gone.
  template <class A, class Register, class Unregister>
    requires std::invocable<Register&, const Push<A>&> && std::invocable<Unregister&, const Push<A>&>
  static std::shared_ptr<Observable<A>> FromEvent(Register registerCallback, Unregister unregisterCallback) {
    return std::make_shared<Observable<A>>(SubscribeToSource<A>(
        [registerCallback = std::move(registerCallback), unregisterCallback = std::move(unregisterCallback)](
            const std::function<void(const A&)>& onEvent) mutable -> std::shared_ptr<ISubscription> {
          Push<A> push = onEvent;
          registerCallback(push);
          return std::make_shared<Subscription>([unregisterCallback, push]() mutable { unregisterCallback(push); });
        }));
  }

  // As FromEvent, where the registration returns a token of type B that the unregistration takes.
  template <class A, class B, class Register, class Unregister>
    requires std::invocable<Register&, const Push<A>&> && std::invocable<Unregister&, const B&>
  static std::shared_ptr<Observable<A>> FromEvent2(Register registerCallback, Unregister unregisterCallback) {
    return std::make_shared<Observable<A>>(SubscribeToSource<A>(
        [registerCallback = std::move(registerCallback), unregisterCallback = std::move(unregisterCallback)](
            const std::function<void(const A&)>& onEvent) mutable -> std::shared_ptr<ISubscription> {
          B token = registerCallback(Push<A>(onEvent));
          return std::make_shared<Subscription>(
              [unregisterCallback, token = std::move(token)]() mutable { unregisterCallback(token); });
        }));
  }

  // FromEvent for registrations of plain callables: each push callback gets one plain callable that
  // pushes the unit value, kept until it is unregistered.
  static std::shared_ptr<Observable<Quillon::Services::Functional::Unit>> FromEventUnit(
      std::function<void(const Support::Delegate<void()>&)> registerCallback,
      std::function<void(const Support::Delegate<void()>&)> unregisterCallback);
};

namespace detail {
// "Exception on event, unsubscribing! {0}\n\n" under the context key "message".
void ReportEventFailure(const Support::ExceptionRef& failure);
}  // namespace detail

// The event stream: delivers each submitted value to its subscribers in subscription order.
//
// Re-entrancy: a subscriber may subscribe, unsubscribe and submit on the stream that is delivering to
// it. A new subscriber starts with the next delivery, an unsubscribed one gets nothing more at once,
// and a value submitted during a delivery is queued; the outermost Submit drains the queue first in,
// first out, one full delivery per value, in a loop. The list is tidied only after a delivery.
// A subscriber that throws is logged and unsubscribed; the others still get the value.
//
// A stream with an upstream (SubscribeToSource) attaches to it at its first subscriber and detaches
// when its subscriber count falls back to 0. While attached, the upstream holds this stream through
// the push callback it was given, which is what keeps a derived stream alive that only its
// subscribers' trackers know. A stream with an upstream must be owned by a std::shared_ptr.
//
// A stream outlives an owner that lets go during one of its calls until that call has returned; one
// made by MakeDeferringDestruction does so without touching its reference count.
template <class A>
class Observable : public virtual IRxObservable2<A>,
                   public std::enable_shared_from_this<Observable<A>>,
                   public DeferredDestruction {
 public:
  static constexpr std::string_view typeNamespace = "Fablet.core.reactive", typeName = "Observable";
  using typeArguments = std::tuple<A>;

  Observable() = default;
  explicit Observable(SubscribeToSource<A> subscribeFn)
      : _hasSourceProps(true), _sourcePropsSubscribeFn(std::move(subscribeFn)) {
    if (!_sourcePropsSubscribeFn) throw Support::ArgumentNullException("subscribeFn");
  }
  Observable(const Observable&) = delete;
  Observable& operator=(const Observable&) = delete;

  static const std::shared_ptr<EmptyObservable<A>>& empty() { return EmptyObservable<A>::Instance; }

  // Delivers a to the subscribers, or queues it while this stream is busy delivering (its clean-ups
  // included), so that queued values arrive in the order they were submitted. A failure of an
  // overriding delivery propagates after the queue was drained.
  void Submit(const A& a) { SubmitThrough<false>(a); }

  // Records, less those added during the running delivery, less those unsubscribed and not yet removed.
  int32_t subscriberCount() const override {
    return static_cast<int32_t>(_subscriptions.size()) - _pendingSubscriptionActivations - _pendingRemovals;
  }
  // Every record, also those waiting for activation or removal.
  int32_t subscriptionsCount() const { return static_cast<int32_t>(_subscriptions.size()); }
  // A read-only view of those records in subscription order; each step re-reads the list, so records
  // added while it is traversed are visited too. The stream must outlive the traversal.
  Support::Seq<std::shared_ptr<const ObservableSubscription>> subscriptions() const {
    using Item = std::shared_ptr<const ObservableSubscription>;
    return Support::Seq<Item>([list = &_subscriptions] {
      return typename Support::Seq<Item>::Cursor([list, i = size_t{0}]() mutable -> std::optional<Item> {
        if (i >= list->size()) return std::nullopt;
        return Item((*list)[i++]);
      });
    });
  }

  Quillon::Services::Functional::Option<SubscribeToSource<A>> maybeSubscribeToSource() const override {
    if (!_hasSourceProps) return Quillon::Services::Functional::None::_;
    return Quillon::Services::Functional::Option<SubscribeToSource<A>>::Some(_sourcePropsSubscribeFn);
  }

  // The handle given out ends the record and then removes itself from tracker. The first subscriber
  // attaches the stream to its upstream after it is registered, so an upstream that emits at once
  // reaches it.
  void Subscribe_UseExtensionMethodInstead(const std::shared_ptr<ITracker>& tracker,
                                           std::function<void(const A&)> onEvent,
                                           std::shared_ptr<ISubscription>& subscription) override {
    AddRecord(tracker, std::move(onEvent), subscription);
  }

 protected:
  // Submit for a stream whose class keeps the plain delivery pass (its SubmitWhenNotIterating is final
  // and only calls this class's): the pass is called directly, not through the vtable.
  void SubmitWithPlainPass(const A& a) { SubmitThrough<true>(a); }

  // Subscribes as above and gives the callable the stream delivers to (kept alive by the result), so
  // that a subscriber called once more outside a delivery is the same object that gets every value.
  std::shared_ptr<const std::function<void(const A&)>> AddSubscriber(const std::shared_ptr<ITracker>& tracker,
                                                                     std::function<void(const A&)> onEvent,
                                                                     std::shared_ptr<ISubscription>& subscription) {
    std::shared_ptr<const std::function<void(const A&)>> subscriber;
    AddRecord(tracker, std::move(onEvent), subscription, &subscriber);
    return subscriber;
  }

 private:
  // Subscribes; sets *subscriber, when given, as AddSubscriber gives it.
  void AddRecord(const std::shared_ptr<ITracker>& tracker, std::function<void(const A&)> onEvent,
                 std::shared_ptr<ISubscription>& subscription,
                 std::shared_ptr<const std::function<void(const A&)>>* subscriber = nullptr) {
    Support::NotNull(tracker);
    // The tracker may end the handle at once, and the dying record's handler may drop this stream's last
    // owner: only the upstream's attachment needs the stream after that.
    const bool attach = _hasSourceProps;
    const Alive self(*this, attach);
    const bool running = _iterating;
    const auto& record = _subscriptions.emplace_back(std::make_shared<Record>(std::move(onEvent), !running));
    if (subscriber) *subscriber = std::shared_ptr<const std::function<void(const A&)>>(record, &record->onEvent);
    subscription = std::make_shared<Handle>(this, record, tracker);
    if (running) ++_pendingSubscriptionActivations;
    tracker->Track(subscription);
    if (attach) sourceProps_trySubscribe();
  }

 protected:
  // One delivery pass over the records present when it starts: those appended during the pass stay
  // inactive until it ends. Returns whether a lost handle was met.
  virtual bool SubmitWhenNotIterating(const A& a) { return DeliverToPresent(a); }

 private:
  // The pass itself, kept inline in a Submit that calls it directly.
  [[gnu::always_inline]] bool DeliverToPresent(const A& a) {
    bool broken = false;
    // Steps by byte offset, which addresses a slot in one instruction. The list may grow, and move,
    // during a step; records leave it only after the pass.
    const size_t end = _subscriptions.size() * sizeof(Slot);
    for (size_t at = 0; at < end; at += sizeof(Slot)) {
      Record* record =
          reinterpret_cast<const Slot*>(reinterpret_cast<const std::byte*>(_subscriptions.data()) + at)->get();
      if (record->deliverable()) {
        // A deliverable record has a callback, so its call needs no test for an empty one.
        if (!record->onEvent) __builtin_unreachable();
        Deliver(*record, a);
        continue;
      }
      if (!record->active()) continue;
      bool isBroken;
      if (record->IsSubscribed(isBroken)) Deliver(*record, a);
      broken |= isBroken;
    }
    return broken;
  }

 private:
  // Submit, with the pass called directly when plainPass.
  template <bool plainPass>
  void SubmitThrough(const A& a) {
    if (_iterating || _draining) {
      _pendingSubmits.push_back(a);
      return;
    }
    // Only a subscriber can drop the last outside reference to this stream while it delivers.
    const Alive self(*this, !_subscriptions.empty());
    _draining = true;
    Support::Finally done([this] {
      _draining = false;
      _pendingSubmits.clear();
    });
    std::exception_ptr failure;
    RunPass<plainPass>(a, failure);
    if (!_pendingSubmits.empty()) RunQueuedPasses<plainPass>(failure);
    if (failure) std::rethrow_exception(failure);
  }

  struct Record final : ObservableSubscription {
    Record(std::function<void(const A&)> onEvent, bool active)
        : ObservableSubscription(active, static_cast<bool>(onEvent)), onEvent(std::move(onEvent)) {}
    std::function<void(const A&)> onEvent;
  };

  // The handle given out, in one object: it ends the record (once), then removes itself from its
  // tracker, which may hold the last reference to it. The record outlives its stream only inside a
  // call of that stream, so the handle may name the stream directly as long as it reaches the record.
  // Dying before it ended the record, it tells the record that its handle was lost. A failure of
  // either step leaves the handle as it was before that step, to be ended again.
  struct Handle final : ISubscription, std::enable_shared_from_this<Handle> {
    Handle(Observable* stream, const std::shared_ptr<Record>& record, const std::shared_ptr<ITracker>& tracker)
        : stream(stream),
          record(record),
          recordAddress(record.get()),
          tracker(tracker),
          trackerAddress(tracker.get()) {}
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    // A record still alive is still in its stream's list (see above), which counts it as lost.
    ~Handle() override {
      if (auto alive = std::exchange(record, {}).lock()) {
        alive->HandleReclaimed();
        if (!alive->haveUnsubscribed()) ++stream->_lostHandles;
      }
    }

    // Until an Unsubscribe has ended the record.
    bool isSubscribed() const override { return pending && linked; }
    // True when this call ended the record; the tracker is left either way.
    bool Unsubscribe() override {
      if (!pending) return false;
      if (linked && !record.expired() && stream->CanRemoveAtOnce()) return EndAtOnce();
      const std::shared_ptr<Support::IDisposable> self = this->shared_from_this();
      pending = false;
      try {
        const bool ended = EndRecord();
        LeaveTracker(self);
        return ended;
      } catch (...) {
        pending = true;
        throw;
      }
    }
    void Dispose() override { Unsubscribe(); }

   private:
    // The common case, without reference-count traffic: the record leaves the list at once and dies
    // last, since its handler may own this handle or the stream; until then no outside code runs but the
    // tracker's, which may drop the last owner of this handle, so nothing here is touched after it.
    bool EndAtOnce() {
      const std::shared_ptr<Record> dying = stream->RemoveAtOnce(*recordAddress);
      pending = false;
      linked = false;
      record.reset();
      try {
        // Untrack only compares it: the tracker's own reference is the one it lets go of.
        LeaveTracker(std::shared_ptr<Support::IDisposable>(std::shared_ptr<void>(), this));
      } catch (...) {
        pending = true;
        throw;
      }
      return true;
    }
    // A tracker that still lives outlives its own Untrack.
    void LeaveTracker(const std::shared_ptr<Support::IDisposable>& self) {
      if (!tracker.expired()) trackerAddress->Untrack(self);
    }

    bool EndRecord() {
      if (!linked) return false;
      linked = false;
      try {
        // Unsubscribe does not touch the record once it may have died.
        if (!record.expired()) stream->Unsubscribe(*recordAddress);
      } catch (...) {
        linked = true;
        throw;
      }
      ReleaseRecord();
      return true;
    }
    void ReleaseRecord() {
      if (auto alive = std::exchange(record, {}).lock()) alive->HandleReclaimed();
    }

    Observable* const stream;
    std::weak_ptr<Record> record;
    Record* const recordAddress;  // valid while record has not expired
    const std::weak_ptr<ITracker> tracker;
    ITracker* const trackerAddress;  // valid while tracker has not expired
    bool pending = true;  // neither step has completed
    bool linked = true;   // the record is not ended yet
  };

  // The call stays inline in the delivery loop; only a failure leaves it.
  [[gnu::always_inline]] void Deliver(Record& record, const A& a) {
    try {
      record.onEvent(a);
    } catch (...) {
      DeliveryFailed(record);
    }
  }

  // Called while the subscriber's exception is being handled: reports it and ends the subscriber.
  [[gnu::noinline]] void DeliveryFailed(Record& record) {
    try {
      throw;
    } catch (const std::exception&) {
      detail::ReportEventFailure(Support::ExceptionRef::Current());
    } catch (...) {
      detail::ReportEventFailure(Support::ExceptionRef::Make<Support::Exception>("Unknown exception"));
    }
    Unsubscribe(record);
  }

  // Out of the common path: most values are submitted while nothing is queued.
  template <bool plainPass>
  [[gnu::noinline]] void RunQueuedPasses(std::exception_ptr& failure) {
    for (size_t i = 0; i < _pendingSubmits.size(); ++i) {
      A next = std::move(_pendingSubmits[i]);
      RunPass<plainPass>(next, failure);
    }
  }

  template <bool plainPass>
  [[gnu::always_inline]] void RunPass(const A& a, std::exception_ptr& failure) {
    _iterating = true;
    bool broken = false;
    try {
      broken = plainPass ? DeliverToPresent(a) : SubmitWhenNotIterating(a);
    } catch (...) {
      if (!failure) failure = std::current_exception();
    }
    _iterating = false;
    // Most passes change no record, and leave the clean-up nothing to do.
    if (!broken && _pendingSubscriptionActivations == 0 && _pendingRemovals == 0) return;
    try {
      AfterIteration(broken);
    } catch (...) {
      if (!failure) failure = std::current_exception();
    }
  }

  // Ending a record twice (the stream ended it for a throwing subscriber, then its handle is ended)
  // changes nothing.
  void Unsubscribe(ObservableSubscription& record) {
    if (record.haveUnsubscribed()) return;
    const Alive self(*this);
    record.Unsubscribe();
    ++_pendingRemovals;
    if (!_iterating) AfterIteration(false);
  }

  // Whether an unsubscription may take its record out of the list at once: outside any delivery and
  // clean-up, with nothing else to tidy and no upstream to detach.
  bool CanRemoveAtOnce() const {
    return !_iterating && !_draining && _pendingRemovals == 0 && _lostHandles == 0 && !_hasSourceProps;
  }
  // Ends the record and takes it out of the list, for the caller to let go of (see CanRemoveAtOnce).
  std::shared_ptr<Record> RemoveAtOnce(Record& record) {
    record.Unsubscribe();
    // The newest records are at the end; the record is in the list, as it was not ended before.
    size_t i = _subscriptions.size() - 1;
    while (_subscriptions[i].get() != &record) --i;
    auto removed = std::move(_subscriptions[i]);
    _subscriptions.erase(_subscriptions.begin() + static_cast<std::ptrdiff_t>(i));
    return removed;
  }

  void AfterIteration(bool brokenSubsDetected) {
    if (_pendingSubscriptionActivations != 0) {
      for (const auto& record : _subscriptions) record->Activate();
      _pendingSubscriptionActivations = 0;
    }
    if (!brokenSubsDetected && _pendingRemovals == 0) return;
    // Removed records die, and lost handles are reported, only once the list is consistent again: both
    // may run code that comes back to this stream.
    if (!brokenSubsDetected && _pendingRemovals == 1 && _lostHandles == 0 && RemoveTheUnsubscribed()) {
      FinishRemovals();
      return;
    }
    int32_t lost = 0;
    size_t kept = 0;
    for (size_t i = 0; i < _subscriptions.size(); ++i) {
      bool isBroken;
      if (_subscriptions[i]->IsSubscribedQuietly(isBroken)) {
        if (kept != i) _subscriptions[kept] = std::move(_subscriptions[i]);
        ++kept;
      } else {
        lost += isBroken ? 1 : 0;
        _removed.push_back(std::move(_subscriptions[i]));
      }
    }
    _subscriptions.resize(kept);
    _pendingRemovals = 0;
    _lostHandles = 0;
    for (int32_t i = 0; i < lost; ++i) ObservableSubscription::ReportLostHandle();
    FinishRemovals();
  }

  // The sweep above when nothing is lost and one record is unsubscribed, as after an unsubscription
  // outside a delivery: that record is looked for from the end, where the newest ones are. False when
  // it is not there, for the sweep to run instead.
  bool RemoveTheUnsubscribed() {
    for (size_t i = _subscriptions.size(); i-- > 0;) {
      if (!_subscriptions[i]->haveUnsubscribed()) continue;
      _removed.push_back(std::move(_subscriptions[i]));
      _subscriptions.erase(_subscriptions.begin() + static_cast<std::ptrdiff_t>(i));
      _pendingRemovals = 0;
      return true;
    }
    return false;
  }

  void FinishRemovals() {
    if (_hasSourceProps && subscriberCount() == 0) sourceProps_tryUnsubscribe();
    // One at a time out of the list, so that a clean-up reached from a dying record finds it consistent.
    while (!_removed.empty()) {
      auto dying = std::move(_removed.back());
      _removed.pop_back();
    }
  }

  // Keeps the stream alive to the end of the scope that declares it first, through a call that may drop
  // its last owner. A stream that is not owned by a std::shared_ptr, or is being destroyed, is left to
  // its caller.
  class Alive {
   public:
    [[gnu::always_inline]] explicit Alive(Observable& stream, bool needed = true) : stream_(stream) {
      if (stream.destructionDeferrable())
        stream.EnterCall();
      else if (needed)
        owner_ = stream.KeepAlive();
    }
    Alive(const Alive&) = delete;
    Alive& operator=(const Alive&) = delete;
    ~Alive() {
      if (stream_.destructionDeferrable()) stream_.LeaveCall();
    }

   private:
    Observable& stream_;
    std::shared_ptr<Observable> owner_;
  };

  // This stream's owner while a call may drop its last outside reference; null when it is not owned by
  // a std::shared_ptr or is being destroyed. Once seen owned, it is taken without a weak reference.
  [[gnu::noinline]] std::shared_ptr<Observable> KeepAlive() {
    if (_sharedOwned) {
      try {
        return this->shared_from_this();
      } catch (const std::bad_weak_ptr&) {
        return nullptr;
      }
    }
    auto self = this->weak_from_this().lock();
    _sharedOwned = self != nullptr;
    return self;
  }

  bool sourceProps_trySubscribe() {
    if (_sourcePropsSubscription) return false;
    std::function<void(const A&)> push = [self = this->shared_from_this()](const A& a) { self->Submit(a); };
    _sourcePropsSubscription = _sourcePropsSubscribeFn(push);
    // The subscriber may have left while the upstream emitted at once; then nothing must stay attached.
    if (!_iterating && subscriberCount() == 0) sourceProps_tryUnsubscribe();
    return true;
  }

  bool sourceProps_tryUnsubscribe() {
    if (!_sourcePropsSubscription) return false;
    auto subscription = std::move(_sourcePropsSubscription);
    _sourcePropsSubscription = nullptr;
    return subscription->Unsubscribe();
  }

  using Slot = std::shared_ptr<Record>;
  std::vector<Slot> _subscriptions;
  std::vector<std::shared_ptr<Record>> _removed;  // records on their way out of a clean-up
  std::vector<A> _pendingSubmits;
  bool _iterating = false;  // a delivery pass runs
  bool _draining = false;   // a Submit runs: its passes, their clean-ups and the queue
  int32_t _pendingSubscriptionActivations = 0;
  int32_t _pendingRemovals = 0;
  int32_t _lostHandles = 0;  // records in the list whose handle died before ending them
  bool _sharedOwned = false;  // a std::shared_ptr has owned it
  bool _hasSourceProps = false;
  SubscribeToSource<A> _sourcePropsSubscribeFn;
  std::shared_ptr<ISubscription> _sourcePropsSubscription;
};

}  // namespace Fablet::core::reactive
