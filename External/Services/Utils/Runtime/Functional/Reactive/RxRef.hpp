#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include "External/Services/Utils/Runtime/Functional/Reactive/IRxRef.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/Observable.hpp"
#include "support/Equality.hpp"
#include "support/Format.hpp"
#include "support/MainThread.hpp"

namespace Fablet::core::reactive {

template <class A = void>
class RxRef;

// The static class `RxRef`: the usual way to make a settable reactive value.
template <>
struct RxRef<void> {
  template <class T>
  static std::shared_ptr<IRxRef<std::decay_t<T>>> A(
      T&& value, std::shared_ptr<const Support::IEqualityComparer<std::decay_t<T>>> comparer = nullptr) {
    return MakeDeferringDestruction<RxRef<std::decay_t<T>>>(std::forward<T>(value), std::move(comparer));
  }
};

// A settable reactive value, a source without upstream.
//
// A write is compare, store, count, deliver: a subscriber called with v finds value() equal to v and
// the version already moved, and a derived value that pulls sees the new version as soon as the write
// returns. A write from inside a delivery of this value stores and counts at once; its delivery is
// queued behind the running one (first in, first out), so every subscriber sees every change in order
// and the value ends holding the last value written.
template <class A>
class RxRef : public Observable<A>, public virtual IRxRef<A> {
 public:
  static constexpr std::string_view typeNamespace = "Fablet.core.reactive", typeName = "RxRef";
  using typeArguments = std::tuple<A>;

  // An empty comparer selects the default equality of A.
  explicit RxRef(A value, std::shared_ptr<const Support::IEqualityComparer<A>> comparer = nullptr)
      : _comparer(comparer ? std::move(comparer) : Support::EqualityComparer<A>::Default()),
        _usesDefaultEquality(_comparer == Support::EqualityComparer<A>::Default()),
        _value(std::move(value)) {}

  A value() const override { return _value; }
  // v is this write's own copy: the delivery must not see a later write.
  void set_value(A v) override {
    SUPPORT_ASSERT_MAIN_THREAD();
    if (_usesDefaultEquality ? Support::Equal(_value, v) : _comparer->Equals(_value, v)) return;
    _value = v;
    ++version_;
    this->SubmitWithPlainPass(v);
  }
  RxVersion version() const override { return version_; }

  // Registers the subscriber, then calls it once with the current value.
  void Subscribe_UseExtensionMethodInstead(const std::shared_ptr<ITracker>& tracker,
                                           std::function<void(const A&)> onEvent,
                                           std::shared_ptr<ISubscription>& subscription) override {
    SUPPORT_ASSERT_MAIN_THREAD();
    auto subscriber = this->AddSubscriber(tracker, std::move(onEvent), subscription);
    const A current = _value;
    (*subscriber)(current);
  }
  std::shared_ptr<ISubscription> SubscribeWithoutEmit(const std::shared_ptr<ITracker>& tracker,
                                                      std::function<void(const A&)> onEvent) override {
    SUPPORT_ASSERT_MAIN_THREAD();
    std::shared_ptr<ISubscription> subscription;
    Observable<A>::Subscribe_UseExtensionMethodInstead(tracker, std::move(onEvent), subscription);
    return subscription;
  }

  // "RxRef(1 subs, version=RxVersion(4), value=True)"
  std::string ToString() const override {
    return Support::Format("{0}({1} subs, version={2}, value={3})", "RxRef", this->subscriberCount(), version_, _value);
  }

 protected:
  // The plain pass, fixed for every RxRef so that a write calls it directly.
  bool SubmitWhenNotIterating(const A& a) final { return Observable<A>::SubmitWhenNotIterating(a); }

 private:
  const std::shared_ptr<const Support::IEqualityComparer<A>> _comparer;
  const bool _usesDefaultEquality;  // compared inline, without the comparer's virtual call
  RxVersion version_;
  A _value;
};

}  // namespace Fablet::core::reactive
