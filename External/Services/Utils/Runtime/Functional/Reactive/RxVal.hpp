#pragma once
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <ranges>
#include <source_location>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "External/Services/Utils/Runtime/Functional/CallerData.hpp"
#include "External/Services/Utils/Runtime/Functional/Option.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/IRxVal.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/Observable.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/Ref.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/RxBase.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/RxValPullChain.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/RxValStatic.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/SubscribeToSource.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/Val.hpp"
#include "support/Equality.hpp"
#include "support/Exceptions.hpp"
#include "support/Format.hpp"
#include "support/MainThread.hpp"

namespace Fablet::core::reactive {

template <class A = void>
class RxVal;

namespace detail {
template <class T>
struct OptionPayload;
template <class T>
struct OptionPayload<Quillon::Services::Functional::Option<T>> {
  using type = T;
};
// Lists of sources hold pointers to versioned values of any static type.
template <class Sources>
concept VersionedSources = std::ranges::sized_range<const Sources> &&
                           requires(std::ranges::range_reference_t<const Sources> source) {
                             { source->version() } -> std::same_as<RxVersion>;
                           };
}  // namespace detail

// The static class `RxVal`: the factory of constants and the pull strategies of derived values.
template <>
struct RxVal<void> {
  // A pull strategy: recompute() answers Some(v) to offer v as the new value, None to keep the last.
  template <class T = void>
  class RecomputeValue;

  // A constant reactive value.
  template <class T>
  static std::shared_ptr<IRxVal<std::decay_t<T>>> A(T&& value) {
    return RxValStatic<>::A(std::forward<T>(value));
  }
};

template <class T>
class RxVal<void>::RecomputeValue {
 public:
  using Recompute = std::function<Quillon::Services::Functional::Option<T>()>;

  explicit RecomputeValue(Recompute recompute) : recompute_(std::move(recompute)) {
    if (!recompute_) throw Support::ArgumentNullException("recompute");
  }
  // A strategy that reads the version of one derived source first: a read pulls that source's chain
  // in a loop, then calls sourceFirst instead of recompute. Both must give the same answer.
  RecomputeValue(Recompute recompute, detail::SourceFirstRecompute<T>& sourceFirst)
      : RecomputeValue(std::move(recompute)) {
    if (sourceFirst.firstSource != nullptr) sourceFirst_ = &sourceFirst;
  }
  const Recompute& recompute() const { return recompute_; }
  // The source-first part, or null.
  detail::SourceFirstRecompute<T>* sourceFirst() const { return sourceFirst_; }

 private:
  detail::SourceFirstRecompute<T>* sourceFirst_ = nullptr;
  Recompute recompute_;
};

// The strategy factories and the version checks they use. Last-seen versions live in a Ref (one
// source) or a shared vector (a list of sources) that the operator also writes from its push path, so
// that a pull does not recompute what a push already delivered.
template <>
class RxVal<void>::RecomputeValue<void> {
  template <class T>
  using Opt = Quillon::Services::Functional::Option<T>;
  template <class F>
  using OfCompute = std::decay_t<std::invoke_result_t<F&>>;

 public:
  // Around the given callable; the caller information is accepted and not kept.
  template <std::invocable F, class T = typename detail::OptionPayload<OfCompute<F>>::type>
  static std::shared_ptr<RecomputeValue<T>> A(F recompute, data::CallerData caller = std::source_location::current()) {
    static_cast<void>(caller);
    return std::make_shared<RecomputeValue<T>>(std::move(recompute));
  }

  // Some(compute()) on every pull; the value's comparer decides whether that is a change.
  template <std::invocable F, class T = OfCompute<F>>
  static std::shared_ptr<RecomputeValue<T>> Always(F compute) {
    return std::make_shared<RecomputeValue<T>>(
        [compute = std::move(compute)]() mutable { return Opt<T>::Some(compute()); });
  }

  // None on every pull: the value changes only by pushes. All of them share one function.
  template <class T>
  static std::shared_ptr<RecomputeValue<T>> Never() {
    return std::make_shared<RecomputeValue<T>>(&NeverRecompute<T>);
  }

  // compute() only when the watched key moved since the last pull (eq decides; empty: default).
  template <class K, std::invocable F, class T = OfCompute<F>>
  static std::shared_ptr<RecomputeValue<T>> FromCompute(
      std::shared_ptr<Val<K>> currentValue, std::shared_ptr<Ref<K>> lastSeenValue, F compute,
      std::shared_ptr<const Support::IEqualityComparer<std::type_identity_t<K>>> eq = nullptr) {
    Support::NotNull(currentValue);
    Support::NotNull(lastSeenValue);
    return std::make_shared<RecomputeValue<T>>([currentValue = std::move(currentValue),
                                                lastSeenValue = std::move(lastSeenValue), compute = std::move(compute),
                                                eq = std::move(eq)]() mutable -> Opt<T> {
      if (!CheckForValueChange(currentValue->value(), lastSeenValue, eq)) return Quillon::Services::Functional::None::_;
      return Opt<T>::Some(compute());
    });
  }

  // compute() only when some source's version moved; every last-seen slot is brought up to date.
  template <detail::VersionedSources Sources, std::invocable F, class T = OfCompute<F>>
  static std::shared_ptr<RecomputeValue<T>> FromCompute(std::shared_ptr<Sources> sources,
                                                        std::shared_ptr<std::vector<RxVersion>> lastSeenVersions,
                                                        F compute) {
    Support::NotNull(sources);
    Support::NotNull(lastSeenVersions);
    return std::make_shared<RecomputeValue<T>>([sources = std::move(sources),
                                                lastSeenVersions = std::move(lastSeenVersions),
                                                compute = std::move(compute)]() mutable -> Opt<T> {
      if (!CheckForAnyVersionChange(*sources, *lastSeenVersions)) return Quillon::Services::Functional::None::_;
      return Opt<T>::Some(compute());
    });
  }

  // Whether currentValue differs from the last-seen one; the last-seen one becomes currentValue in
  // every case.
  template <class K>
  static bool CheckForValueChange(
      const K& currentValue, const std::shared_ptr<Ref<K>>& lastSeenValue,
      const std::shared_ptr<const Support::IEqualityComparer<std::type_identity_t<K>>>& eq = nullptr) {
    bool changed = !Equal(eq, Support::NotNull(lastSeenValue)->value(), currentValue);
    lastSeenValue->set_value(currentValue);
    return changed;
  }
  template <class K>
  static bool CheckForValueChange(
      const K& currentValue, std::type_identity_t<K>& lastSeenValue,
      const std::shared_ptr<const Support::IEqualityComparer<std::type_identity_t<K>>>& eq = nullptr) {
    bool changed = !Equal(eq, lastSeenValue, currentValue);
    lastSeenValue = currentValue;
    return changed;
  }

  // Each source's version, in order. Reading the version of an unsubscribed derived source pulls it.
  template <detail::VersionedSources Sources>
  static std::vector<RxVersion> GetLastSeenVersions(const Sources& sources) {
    std::vector<RxVersion> versions;
    versions.reserve(std::ranges::size(sources));
    for (const auto& source : sources) versions.push_back(source->version());
    return versions;
  }

  // Compares every source's version with its slot and stores it there, with no early exit. The list
  // and the slots must be as long as each other.
  template <detail::VersionedSources Sources>
  static bool CheckForAnyVersionChange(const Sources& sources, std::vector<RxVersion>& lastSeenVersions) {
    const auto count = static_cast<int64_t>(std::ranges::size(sources));
    const auto length = static_cast<int64_t>(lastSeenVersions.size());
    if (count != length)
      throw Support::ArgumentException(Support::Format("{0} != {1}, they should be identical!", count, length));
    bool changed = false;
    size_t i = 0;
    for (const auto& source : sources) changed |= CheckForValueChange(source->version(), lastSeenVersions[i++]);
    return changed;
  }

 private:
  // eq, or the default equality called directly, which is what the default comparer does.
  template <class K>
  static bool Equal(const std::shared_ptr<const Support::IEqualityComparer<K>>& eq, const K& a, const K& b) {
    return eq ? eq->Equals(a, b) : Support::Equal(a, b);
  }
  template <class T>
  static Opt<T> NeverRecompute() {
    return Quillon::Services::Functional::None::_;
  }
};

// A derived reactive value: holds a last known value, pulls while nobody subscribes and is pushed by
// its sources while somebody does.
//
// Pull: a read with no subscriber asks the strategy; Some(v) is stored when the comparer calls it a
// change, and the version moves by one. Push: the first subscriber pulls, then attaches the upstream
// (subscribeToSource gets this value's Submit); a pushed value is stored and delivered only when it
// is a change. When the last subscriber leaves, the upstream is detached and reads pull again.
//
// While attached, the upstream holds this value through the push callback, which is what keeps alive
// a derived value that only its subscribers' trackers know; the detach breaks that cycle.
template <class A>
class RxVal : public Observable<A>, public virtual IRxVal<A>, public detail::PullLink {
 public:
  static constexpr std::string_view typeNamespace = "Fablet.core.reactive", typeName = "RxVal";
  using typeArguments = std::tuple<A>;

  // The initial value is not a change: the version starts at 0. An empty comparer selects the default
  // equality of A.
  RxVal(A initialValue, std::shared_ptr<const RxVal<>::RecomputeValue<A>> recomputeValue,
        SubscribeToSource<A> subscribeToSource, std::shared_ptr<const Support::IEqualityComparer<A>> comparer = nullptr)
      : Observable<A>(std::move(subscribeToSource)),
        detail::PullLink(FirstSourceOf(SourceFirstOf(recomputeValue))),
        _sourceFirst(SourceFirstOf(recomputeValue)),
        _lastKnownValue(std::move(initialValue)),
        _comparer(comparer == Support::EqualityComparer<A>::Default() ? nullptr : std::move(comparer)),
        _recomputeValue(Support::NotNull(std::move(recomputeValue))) {}

  A value() const override { return OnValuePull(); }
  // May recompute, as value() does.
  RxVersion version() const override {
    OnValuePull();
    return _version;
  }
  A valueOfLastRead() const final { return _lastKnownValue; }

  // Pulls when nobody subscribes yet, attaches (through the base) and then calls onEvent once with the
  // current value. That call is no delivery: its failure reaches the caller. An upstream that emits
  // while it attaches has already delivered its change to the new subscriber, which then gets no
  // second call with the same value.
  void Subscribe_UseExtensionMethodInstead(const std::shared_ptr<ITracker>& tracker,
                                           std::function<void(const A&)> onEvent,
                                           std::shared_ptr<ISubscription>& subscription) override {
    SUPPORT_ASSERT_MAIN_THREAD();
    if (this->subscriberCount() == 0) OnValuePull();
    const RxVersion before = _version;
    auto subscriber = this->AddSubscriber(tracker, std::move(onEvent), subscription);
    if (_version != before) return;
    // Counted by now, unless this runs inside this value's own delivery: then the strategy is asked.
    const A current = OnValuePull();
    (*subscriber)(current);
  }
  // Attaches without a pull: a value that was neither read nor subscribed keeps its last known value
  // until the next push.
  std::shared_ptr<ISubscription> SubscribeWithoutEmit(const std::shared_ptr<ITracker>& tracker,
                                                      std::function<void(const A&)> onEvent) override {
    SUPPORT_ASSERT_MAIN_THREAD();
    std::shared_ptr<ISubscription> subscription;
    Observable<A>::Subscribe_UseExtensionMethodInstead(tracker, std::move(onEvent), subscription);
    return subscription;
  }

  // The walk of an unsubscribed read (RxValPullChain.hpp).
  bool pulls() const final { return NoSubscriber(); }
  void PullStep() const final {
    auto recomputed = _sourceFirst ? _sourceFirst->RecomputeAfterFirstSource() : _recomputeValue->recompute()();
    if (recomputed.isSome()) UpdateLastKnownValueAndRxVersion(recomputed.unsafeGet());
  }
  RxVersion versionOfLastPull() const final { return _version; }

  // "RxVal(2 subs, version=RxVersion(3), last known value=7)"; reads the fields without a pull.
  std::string ToString() const override {
    return Support::Format("RxVal({0} subs, version={1}, last known value={2})", this->subscriberCount(), _version,
                           _lastKnownValue);
  }

 protected:
  // The push path: only a change is stored, counted and delivered.
  bool SubmitWhenNotIterating(const A& a) override {
    if (!UpdateLastKnownValueAndRxVersion(a)) return false;
    return Observable<A>::SubmitWhenNotIterating(a);
  }

 private:
  // The pull: with no subscriber the strategy is asked, after the chain below its first source, if it
  // has one, was brought up to date. The stored value is a cache of the sources, so reads that fill it
  // are const.
  const A& OnValuePull() const {
    SUPPORT_ASSERT_MAIN_THREAD();
    if (NoSubscriber()) {
      if (firstSource != nullptr) detail::PullChain(*firstSource);
      RxVal::PullStep();
    }
    return _lastKnownValue;
  }

  // subscriberCount() == 0, without a virtual call, and looking at the pending counts only when some
  // record is there: an empty list is the common case on the pull path.
  bool NoSubscriber() const {
    return Observable<A>::subscriptionsCount() == 0 || Observable<A>::subscriberCount() == 0;
  }

  bool UpdateLastKnownValueAndRxVersion(const A& value) const {
    if (!RxBase::CompareAndSetOrDefault(_comparer.get(), _lastKnownValue, value)) return false;
    ++_version;
    return true;
  }

  using Strategy = std::shared_ptr<const RxVal<>::RecomputeValue<A>>;
  static detail::SourceFirstRecompute<A>* SourceFirstOf(const Strategy& strategy) {
    return strategy ? strategy->sourceFirst() : nullptr;
  }
  static const detail::PullLink* FirstSourceOf(const detail::SourceFirstRecompute<A>* sourceFirst) {
    return sourceFirst ? sourceFirst->firstSource : nullptr;
  }

  // What a pull step reads and writes comes first, next to the link's fields, so that a level of a
  // long chain touches as few cache lines as it can. _sourceFirst is the strategy's, kept here.
  detail::SourceFirstRecompute<A>* const _sourceFirst;
  mutable RxVersion _version;
  mutable A _lastKnownValue;
  // Null for the default equality, which a step then calls directly.
  const std::shared_ptr<const Support::IEqualityComparer<A>> _comparer;
  const Strategy _recomputeValue;
};

}  // namespace Fablet::core::reactive
