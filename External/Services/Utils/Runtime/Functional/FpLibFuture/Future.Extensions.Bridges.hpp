#pragma once
// The bridges of `FutureExts` from a future to a reactive value, a minimal event source and a task.
// Free functions rather than members of Future<A>, so that the future itself needs no reactive value.
#include <concepts>
#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>

#include "External/Services/Utils/Runtime/Functional/CallerData.hpp"
#include "External/Services/Utils/Runtime/Functional/FpLibFuture/Future.hpp"
#include "External/Services/Utils/Runtime/Functional/IRxObservable.hpp"
#include "External/Services/Utils/Runtime/Functional/Option.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/IRxVal.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/NoOpDisposableTracker.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/ObservableSubscribeOps.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/Ref.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/RxRef.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/RxVal.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/RxValOps.Mapping.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/Subscription.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/Val.hpp"
#include "External/Services/Utils/Runtime/Functional/Subject.hpp"
#include "engine/async/Task.hpp"
#include "engine/async/TaskCompletionSource.hpp"
#include "support/Exceptions.hpp"
#include "support/ToText.hpp"

namespace Fablet::core::concurrent::FutureExts {

namespace detail {
inline constexpr std::string_view kBridgesFile = "./External/Services/Utils/Runtime/Functional/FpLibFuture/Future.Extensions";

inline constexpr data::CallerData BridgeCaller(std::string_view member, int32_t line) {
  return data::CallerData(member, kBridgesFile, line);
}

template <class T>
struct RxValPtrElement {};
template <class Src>
  requires requires { typename Support::ElementOf<reactive::IRxVal, Src>; }
struct RxValPtrElement<std::shared_ptr<Src>> {
  using type = Support::ElementOf<reactive::IRxVal, Src>;
};
template <class T>
concept RxValPtr = requires { typename RxValPtrElement<std::remove_cvref_t<T>>::type; };
}  // namespace detail

// whileNotCompleted until the future completes, then onCompletion(value). A result equal to the
// placeholder notifies nobody.
template <class A, class B, std::invocable<const A&> F>
  requires(!detail::RxValPtr<B>) && std::convertible_to<std::invoke_result_t<F&, const A&>, B>
std::shared_ptr<reactive::IRxVal<B>> ToRxVal(const Future<A>& future, B whileNotCompleted, F onCompletion,
                                             data::CallerData callerData = {}) {
  static_cast<void>(callerData);
  std::shared_ptr<reactive::IRxRef<B>> rx = reactive::RxRef<>::A(std::move(whileNotCompleted));
  future.Subscribe([rx, onCompletion = std::move(onCompletion)](const A& a) mutable { rx->set_value(onCompletion(a)); },
                   detail::BridgeCaller("ToRxVal", 331));
  return rx;
}

// None until the future completes, then Some(value).
template <class A>
std::shared_ptr<reactive::IRxVal<Quillon::Services::Functional::Option<A>>> ToRxVal(const Future<A>& future,
                                                                                   data::CallerData callerData = {}) {
  using OA = Quillon::Services::Functional::Option<A>;
  return ToRxVal(future, OA::None, [](const A& a) { return OA::Some(a); }, callerData);
}

// whileNotCompleted until the future completes, then its value.
template <class A>
  requires(!detail::RxValPtr<A>)
std::shared_ptr<reactive::IRxVal<A>> ToRxVal(const Future<A>& future, std::type_identity_t<A> whileNotCompleted,
                                             data::CallerData callerData = {}) {
  return ToRxVal(future, std::move(whileNotCompleted), [](const A& a) { return a; }, callerData);
}

// Follows whileNotCompleted until the future completes, then the value onCompletion gives. A
// completed future gives onCompletion's value itself, with no wrapper.
template <class A, class RxB, std::invocable<const A&> F, class B = typename detail::RxValPtrElement<RxB>::type>
  requires detail::RxValPtr<RxB> && detail::RxValPtr<std::invoke_result_t<F&, const A&>>
std::shared_ptr<reactive::IRxVal<B>> ToRxVal(const Future<A>& future, const RxB& whileNotCompleted, F onCompletion,
                                             data::CallerData callerData = {}) {
  static_cast<void>(callerData);
  using RxOfB = std::shared_ptr<reactive::IRxVal<B>>;
  auto current = future.value();
  if (current.isSome()) return onCompletion(current.unsafeGet());
  auto rx = reactive::RxRef<>::A(RxOfB(Support::NotNull(whileNotCompleted)));
  future.Subscribe([rx, onCompletion = std::move(onCompletion)](const A& a) mutable { rx->set_value(onCompletion(a)); },
                   detail::BridgeCaller("ToRxVal", 346));
  return reactive::RxValOps::FlatMap(rx, [](const RxOfB& inner) { return inner; });
}

// whileNotCompleted until the future completes, then follows the inner value. The wait on the future
// belongs to the subscription cycle that made it: when the last subscriber leaves before completion,
// the wait is dropped, so no inner subscription is ever left without an owner.
template <class A>
std::shared_ptr<reactive::IRxVal<A>> ToRxVal(const Future<std::shared_ptr<reactive::IRxVal<A>>>& future,
                                             std::type_identity_t<A> whileNotCompleted) {
  using Inner = std::shared_ptr<reactive::IRxVal<A>>;
  using OV = Quillon::Services::Functional::Option<reactive::RxVersion>;
  auto getCurrentVersion =
      reactive::Val<>::A([future] { return future.value().Map([](const Inner& rx) { return rx->version(); }); });
  auto compute = [future, whileNotCompleted]() -> A {
    auto inner = future.value();
    return inner.isSome() ? inner.unsafeGet()->value() : whileNotCompleted;
  };
  auto lastSeenVersion = reactive::Ref<>::A(getCurrentVersion->value());
  A initial = compute();
  auto recompute = reactive::RxVal<>::RecomputeValue<>::FromCompute(getCurrentVersion, lastSeenVersion, compute);
  reactive::SubscribeToSource<A> subscribe = [future, lastSeenVersion](const std::function<void(const A&)>& push) {
    auto innerSub = std::make_shared<std::shared_ptr<reactive::ISubscription>>(reactive::Subscription::Empty);
    auto wait = future.Subscribe(
        [innerSub, lastSeenVersion, push](const Inner& inner) {
          std::weak_ptr<reactive::IRxVal<A>> weakInner = inner;
          *innerSub = reactive::ObservableSubscribeOps::Subscribe(
              inner, reactive::NoOpDisposableTracker::instance, [weakInner, lastSeenVersion, push](const A& a) {
                if (auto rx = weakInner.lock()) lastSeenVersion->set_value(OV::Some(rx->version()));
                push(a);
              });
        },
        detail::BridgeCaller("ToRxVal", 370));
    return std::make_shared<reactive::Subscription>([wait, innerSub] {
      wait->Unsubscribe();
      (*innerSub)->Unsubscribe();
    });
  };
  return std::make_shared<reactive::RxVal<A>>(std::move(initial), std::move(recompute), std::move(subscribe));
}

// Pushes the value once, at completion; an already complete future pushes before anyone can listen.
template <class A>
std::shared_ptr<Quillon::Services::Functional::IRxObservable<A>> ToRxObservable(const Future<A>& future) {
  auto subject = std::make_shared<Quillon::Services::Functional::Subject<A>>();
  future.Subscribe([subject](const A& a) { subject->Push(a); }, detail::BridgeCaller("ToRxObservable", 310));
  return subject;
}

// Never faults: futures carry no failure of their own.
template <class A>
Engine::Task<A> ToTask(const Future<A>& future) {
  Engine::TaskCompletionSource<A> source;
  switch (future.type()) {
    case FutureType::Successful: source.SetResult(future.unsafeGetSuccessful()); return source.Task();
    case FutureType::Unfulfilled: return source.Task();
    case FutureType::ASync: {
      auto current = future.value();
      if (current.isSome()) {
        source.SetResult(current.unsafeGet());
      } else {
        future.Subscribe([source](const A& a) { source.SetResult(a); }, detail::BridgeCaller("ToTask", 421));
      }
      return source.Task();
    }
  }
  throw Support::ExhaustiveMatchException(Support::Text(static_cast<int32_t>(future.type())));
}

}  // namespace Fablet::core::concurrent::FutureExts
