#pragma once
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <source_location>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include "External/Services/Utils/Runtime/Functional/CallerData.hpp"
#include "External/Services/Utils/Runtime/Functional/Either.hpp"
#include "External/Services/Utils/Runtime/Functional/FpLibFuture/FutureErrors.hpp"
#include "External/Services/Utils/Runtime/Functional/FpLibFuture/FutureFwd.hpp"
#include "External/Services/Utils/Runtime/Functional/FpLibFuture/FutureImpl.hpp"
#include "External/Services/Utils/Runtime/Functional/FpLibFuture/FutureStates.hpp"
#include "External/Services/Utils/Runtime/Functional/FpLibFuture/FutureType.hpp"
#include "External/Services/Utils/Runtime/Functional/FpLibFuture/IHeapFuture.hpp"
#include "External/Services/Utils/Runtime/Functional/FpLibFuture/PayloadTraits.hpp"
#include "External/Services/Utils/Runtime/Functional/Option.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/ISubscription.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/Subscription.hpp"
#include "External/Services/Utils/Runtime/Functional/Try.hpp"
#include "External/Services/Utils/Runtime/Functional/Unit.hpp"
#include "support/Exceptions.hpp"
#include "support/Format.hpp"
#include "support/TypeName.hpp"

#include "External/Services/Utils/Runtime/Functional/FpLibFuture/Future.Extensions.zip.hpp"
#include "External/Services/Utils/Runtime/Functional/FpLibFuture/Future.StaticClass.hpp"

namespace Fablet::core::concurrent {

// A value that arrives later: already there (Successful), never (Unfulfilled), or later through a heap
// future shared by every copy (ASync). Immutable; only the ASync kind allocates.
//
// The operations of `FutureExts` that take a future first are members. They are eager: what is already
// known gives a Successful or Unfulfilled future at once, and only a pending source costs a heap future
// and one callback on it. Completion is synchronous and nested: a derived future completes inside its
// source's completion, before the source's next callback. Nothing is caught; failures travel in the
// payload.
template <class A>
class Future {
  template <class B>
  using Option = Quillon::Services::Functional::Option<B>;
  template <class L, class R>
  using Either = Quillon::Services::Functional::Either<L, R>;
  using Unit = Quillon::Services::Functional::Unit;
  using Handle = std::shared_ptr<reactive::ISubscription>;
  template <class E>
  using LeftOf = typename detail::EitherParts<E>::Left;
  template <class E>
  using RightOf = typename detail::EitherParts<E>::Right;
  template <class T>
  using TryValueOf = typename detail::TryParts<T>::Value;
  template <class O>
  using OptionValueOf = typename detail::OptionParts<O>::Value;

 public:
  static constexpr std::string_view typeNamespace = "Fablet.core.concurrent", typeName = "Future";
  using typeArguments = std::tuple<A>;

  static const Future unfulfilled;

  // The zero future: Successful with A's default.
  constexpr Future() = default;
  // Stores the three fields unchanged; an ASync future must be given its heap future.
  Future(FutureType type, A successfulFuture, std::shared_ptr<IHeapFuture<A>> heapFuture)
      : type_(type), unsafeGetSuccessful_(std::move(successfulFuture)), unsafeGetHeapFuture_(std::move(heapFuture)) {
    if (type_ == FutureType::ASync && !unsafeGetHeapFuture_) detail::ThrowNullHeapFuture("heapFuture");
  }
  constexpr explicit Future(A value) : unsafeGetSuccessful_(std::move(value)) {}
  // ASync over the heap future, which is not looked at: one already completed gives a completed future.
  explicit Future(std::shared_ptr<IHeapFuture<A>> future)
      : type_(FutureType::ASync), unsafeGetHeapFuture_(std::move(future)) {
    if (!unsafeGetHeapFuture_) detail::ThrowNullHeapFuture("future");
  }
  constexpr Future(Future<>::Unfulfilled)  // NOLINT(google-explicit-constructor): the untyped never-done value
      : type_(FutureType::Unfulfilled) {}

  FutureType type() const { return type_; }
  const A& unsafeGetSuccessful() const { return unsafeGetSuccessful_; }
  const std::shared_ptr<IHeapFuture<A>>& unsafeGetHeapFuture() const { return unsafeGetHeapFuture_; }

  // The current value: None while not complete. A Successful future of a null reference is Some(null).
  Option<A> value() const {
    switch (type_) {
      case FutureType::Successful: return Option<A>::Some(unsafeGetSuccessful_);
      case FutureType::Unfulfilled: return Option<A>::None;
      case FutureType::ASync: return unsafeGetHeapFuture_->value();
    }
    detail::ThrowDeveloperError();
  }
  bool isCompleted() const {
    switch (type_) {
      case FutureType::Successful: return true;
      case FutureType::Unfulfilled: return false;
      case FutureType::ASync: return unsafeGetHeapFuture_->isCompleted();
    }
    detail::ThrowDeveloperError();
  }
  Option<std::shared_ptr<IHeapFuture<A>>> asHeapFuture() const {
    return Quillon::Services::Functional::Option<>::A(unsafeGetHeapFuture_);
  }

  // Compares the current values only: every pending future equals every Unfulfilled one, and the
  // result changes when an ASync future completes.
  bool Equals(const Future& other) const { return value().Equals(other.value()); }
  friend bool operator==(const Future& left, const Future& right) { return left.Equals(right); }
  int32_t GetHashCode() const { return value().GetHashCode(); }
  // "Future<System.Int32>.Successful(5)", ".Unfulfilled", ".ASync(None)", ".ASync(Some(5))".
  std::string ToString() const {
    std::string prefix = Support::Format("Future<{0}>", Support::TypeName<A>::fullName());
    switch (type_) {
      case FutureType::Successful: return Support::Format("{0}.Successful({1})", prefix, unsafeGetSuccessful_);
      case FutureType::Unfulfilled: return prefix + ".Unfulfilled";
      case FutureType::ASync: return Support::Format("{0}.ASync({1})", prefix, unsafeGetHeapFuture_->value());
    }
    detail::ThrowDeveloperError();
  }

  // ---- Completion callbacks ----

  // Runs `action` once with the value: at once for Successful (and an ASync future already complete),
  // never for Unfulfilled, at completion otherwise. The handle withdraws a callback that is still
  // waiting; the others get Subscription::Empty. The caller is taken by reference: most callers pass a
  // fixed one, which then is not copied.
  template <std::invocable<const A&> F>
  Handle Subscribe(F&& action, const data::CallerData& caller = std::source_location::current()) const {
    switch (type_) {
      case FutureType::ASync: return detail::HeapOf(*this).Listen(std::forward<F>(action), caller);
      case FutureType::Unfulfilled: return reactive::Subscription::Empty;
      case FutureType::Successful:
        std::invoke(action, unsafeGetSuccessful_);
        return reactive::Subscription::Empty;
    }
    detail::ThrowUnknownKind();
  }
  // For a future of Either: onError with a Left's value, onSuccess with a Right's.
  template <class OnErrorF, class OnSuccessF, class E = A>
    requires detail::IsEither<E> && std::invocable<OnErrorF&, const LeftOf<E>&> &&
             std::invocable<OnSuccessF&, const RightOf<E>&>
  Handle Subscribe(OnErrorF onError, OnSuccessF onSuccess, data::CallerData caller = std::source_location::current()) const {
    return Subscribe(
        [onError = std::move(onError), onSuccess = std::move(onSuccess)](const A& either) mutable {
          either.VoidFold(onError, onSuccess);
        },
        caller);
  }
  // For a future of Try: onError with the exception, onSuccess with the value.
  template <class OnErrorF, class OnSuccessF, class T = A>
    requires detail::IsTry<T> && std::invocable<OnErrorF&, const Support::ExceptionRef&> &&
             std::invocable<OnSuccessF&, const TryValueOf<T>&>
  Handle Subscribe(OnErrorF onError, OnSuccessF onSuccess, data::CallerData caller = std::source_location::current()) const {
    return Subscribe(
        [onError = std::move(onError), onSuccess = std::move(onSuccess)](const A& result) mutable {
          result.VoidFold(onSuccess, onError);
        },
        caller);
  }
  template <class F, class E = A>
    requires detail::IsEither<E> && std::invocable<F&, const RightOf<E>&>
  Handle OnSuccess(F action, data::CallerData caller = std::source_location::current()) const {
    return Subscribe(
        [action = std::move(action)](const A& either) mutable {
          if (either.isRight()) std::invoke(action, either.unsafeGetRight());
        },
        caller);
  }
  template <class F, class T = A>
    requires detail::IsTry<T> && std::invocable<F&, const TryValueOf<T>&>
  Handle OnSuccess(F action, data::CallerData caller = std::source_location::current()) const {
    return Subscribe(
        [action = std::move(action)](const A& result) mutable {
          if (result.isSuccess()) std::invoke(action, result.unsafeGet());
        },
        caller);
  }
  template <class F, class E = A>
    requires detail::IsEither<E> && std::invocable<F&, const LeftOf<E>&>
  Handle OnFailure(F action, data::CallerData caller = std::source_location::current()) const {
    return Subscribe(
        [action = std::move(action)](const A& either) mutable {
          if (either.isLeft()) std::invoke(action, either.unsafeGetLeft());
        },
        caller);
  }
  template <class F, class T = A>
    requires detail::IsTry<T> && std::invocable<F&, const Support::ExceptionRef&>
  Handle OnFailure(F action, data::CallerData caller = std::source_location::current()) const {
    return Subscribe(
        [action = std::move(action)](const A& result) mutable {
          if (result.isError()) std::invoke(action, result.unsafeException());
        },
        caller);
  }
  template <std::invocable<const A&> F>
  Handle OnCompleteCancellable(F&& action) const {
    return Subscribe(std::forward<F>(action), detail::ExtensionsCaller("OnCompleteCancellable", 133));
  }
  // Calls `action` with the current value now, and with Some(value) at completion when the future was
  // not complete yet; that second call cannot be withdrawn.
  template <std::invocable<const Option<A>&> F>
  void nowAndOnComplete(F action) const {
    Option<A> current = value();
    std::invoke(action, current);
    if (current.isSome()) return;
    detail::Await(
        *this, [action = std::move(action)](const A& a) mutable { std::invoke(action, Option<A>::Some(a)); },
        detail::ExtensionsCaller("nowAndOnComplete", 125));
  }

  // ---- Mapping and flattening ----

  // The allocation-free form: mapper(value, data), with state passed as data instead of captured.
  template <class Data, class F, class B = std::decay_t<std::invoke_result_t<const F&, const A&, const Data&>>>
    requires(!std::is_void_v<B>)
  Future<B> Map(Data data, F mapper) const {
    switch (type_) {
      case FutureType::Successful: return Future<B>(std::invoke(mapper, unsafeGetSuccessful_, data));
      case FutureType::Unfulfilled: return Future<B>::unfulfilled;
      case FutureType::ASync: {
        auto& heap = detail::HeapOf(*this);
        if (heap.isCompleted()) return Future<B>(std::invoke(mapper, heap.value().unsafeGet(), data));
        return detail::ContinuePending<B>(
            heap,
            [data = std::move(data), mapper = std::move(mapper)](const auto& result, const A& a) {
              result->CompleteHeld(std::invoke(mapper, a, data));
            });
      }
    }
    detail::ThrowUnreachable();
  }
  template <class F, class B = std::decay_t<std::invoke_result_t<const F&, const A&>>>
    requires(!std::is_void_v<B>)
  Future<B> Map(F mapper) const {
    return Map(std::move(mapper), [](const A& a, const F& m) -> B { return std::invoke(m, a); });
  }
  Future<Unit> DiscardValue() const {
    return Map([](const A&) { return Unit::_; });
  }
  // The future that mapper gives for the value; a pending source gives a result that follows it.
  template <class F, class FB = std::decay_t<std::invoke_result_t<const F&, const A&>>>
    requires IsFuture<FB>
  FB FlatMap(F mapper) const {
    using B = FutureValueOf<FB>;
    switch (type_) {
      case FutureType::Successful: return std::invoke(mapper, unsafeGetSuccessful_);
      case FutureType::Unfulfilled: return FB::unfulfilled;
      case FutureType::ASync: {
        auto& heap = detail::HeapOf(*this);
        if (heap.isCompleted()) return std::invoke(mapper, heap.value().unsafeGet());
        return detail::ContinuePending<B>(
            heap,
            [mapper = std::move(mapper)](const auto& result, const A& a) {
              detail::Await(std::invoke(mapper, a), result->Completer(result), detail::ExtensionsCaller("FlatMap", 63));
            });
      }
    }
    detail::ThrowUnreachable();
  }
  // FlatMap whose result is joiner(value, inner value).
  template <class F, class J, class FB = std::decay_t<std::invoke_result_t<const F&, const A&>>,
            class B = FutureValueOf<FB>, class C = std::decay_t<std::invoke_result_t<const J&, const A&, const B&>>>
    requires IsFuture<FB>
  Future<C> FlatMap(F mapper, J joiner) const {
    switch (type_) {
      case FutureType::Successful: return JoinInner(unsafeGetSuccessful_, mapper, std::move(joiner));
      case FutureType::Unfulfilled: return Future<C>::unfulfilled;
      case FutureType::ASync: {
        auto& heap = detail::HeapOf(*this);
        if (heap.isCompleted()) return JoinInner(heap.value().unsafeGet(), mapper, std::move(joiner));
        return detail::ContinuePending<C>(
            heap,
            [mapper = std::move(mapper), joiner = std::move(joiner)](const auto& result, const A& a) {
              detail::Await(
                  std::invoke(mapper, a),
                  [result, a, joiner](const B& b) { result->CompleteHeld(std::invoke(joiner, a, b)); },
                  detail::ExtensionsCaller("FlatMap", 77));
            });
      }
    }
    detail::ThrowUnreachable();
  }
  template <class E = A>
    requires IsFuture<E>
  E Flatten() const {
    return FlatMap([](const E& inner) { return inner; });
  }
  // The future itself when the value passes; a rejected value gives a future that never completes
  // (Unfulfilled when known now, a pending ASync one when it arrives later).
  template <class P>
    requires std::predicate<const P&, const A&>
  Future Filter(P predicate) const {
    switch (type_) {
      case FutureType::Successful: return std::invoke(predicate, unsafeGetSuccessful_) ? *this : unfulfilled;
      case FutureType::Unfulfilled: return *this;
      case FutureType::ASync: {
        auto& heap = detail::HeapOf(*this);
        if (heap.isCompleted()) return std::invoke(predicate, heap.value().unsafeGet()) ? *this : unfulfilled;
        return detail::ContinuePending<A>(
            heap,
            [predicate = std::move(predicate)](const auto& result, const A& a) {
              if (std::invoke(predicate, a)) result->CompleteHeld(a);
            });
      }
    }
    detail::ThrowUnreachable();
  }
  // The Some that collector gives for the value; a None gives a future that never completes.
  template <class F, class OB = std::decay_t<std::invoke_result_t<const F&, const A&>>>
    requires detail::IsOption<OB>
  Future<OptionValueOf<OB>> Collect(F collector) const {
    using B = OptionValueOf<OB>;
    switch (type_) {
      case FutureType::Successful: return Collected(std::invoke(collector, unsafeGetSuccessful_));
      case FutureType::Unfulfilled: return Future<B>::unfulfilled;
      case FutureType::ASync: {
        auto& heap = detail::HeapOf(*this);
        if (heap.isCompleted()) return Collected(std::invoke(collector, heap.value().unsafeGet()));
        return detail::ContinuePending<B>(
            heap,
            [collector = std::move(collector)](const auto& result, const A& a) {
              OB collected = std::invoke(collector, a);
              if (collected.isSome()) result->CompleteHeld(collected.unsafeGet());
            });
      }
    }
    detail::ThrowUnreachable();
  }

  // ---- Result shaping ----

  template <class E = A>
    requires detail::IsEither<E>
  Future<Option<RightOf<E>>> OfSuccess() const {
    return Map([](const A& either) { return either.RightValue(); });
  }
  template <class T = A>
    requires detail::IsTry<T>
  Future<Option<TryValueOf<T>>> OfSuccess() const {
    return Map([](const A& result) { return result.ToOption(); });
  }
  template <class E = A>
    requires detail::IsEither<E>
  Future<Option<LeftOf<E>>> OfFailure() const {
    return Map([](const A& either) { return either.LeftValue(); });
  }
  template <class T = A>
    requires detail::IsTry<T>
  Future<Option<Support::ExceptionRef>> OfFailure() const {
    return Map([](const A& result) { return result.Exception(); });
  }
  // The Right's value; a Left is dropped silently and the result never completes. Always ASync.
  template <class E = A>
    requires detail::IsEither<E>
  Future<RightOf<E>> DropError() const {
    using B = RightOf<E>;
    return detail::ContinueWith<B>(
        *this,
        [](const auto& result, const A& either) {
          B right;
          if (either.RightValueOut(right)) result->CompleteHeld(std::move(right));
        },
        detail::ExtensionsCaller("DropError", 385));
  }
  // A Left becomes recoveryFunc(left), which may repair it or give a new error; a Right passes.
  template <class F, class E = A, class Recovered = std::decay_t<std::invoke_result_t<const F&, const LeftOf<E>&>>>
    requires detail::IsEither<E> && detail::IsEither<Recovered>
  Future<Recovered> RecoverWith(F recoveryFunc) const {
    return Map(std::move(recoveryFunc), [](const A& either, const F& recover) {
      return either.Fold(recover, [](const RightOf<E>& right) { return Recovered::Right(right); });
    });
  }
  // A Left continues with the future recoveryFunc(left) gives; a Right passes.
  template <class F, class E = A, class Recovery = std::decay_t<std::invoke_result_t<const F&, const LeftOf<E>&>>>
    requires detail::IsEither<E> && IsFuture<Recovery>
  Recovery RecoverWith(F recoveryFunc) const {
    using Recovered = FutureValueOf<Recovery>;
    return FlatMap([recoveryFunc = std::move(recoveryFunc)](const A& either) {
      return either.Fold(recoveryFunc,
                         [](const RightOf<E>& right) { return Future<>::Successful(Recovered::Right(right)); });
    });
  }
  // The Some's value; a None never completes.
  template <class O = A>
    requires detail::IsOption<O>
  Future<OptionValueOf<O>> Extract() const {
    using B = OptionValueOf<O>;
    return FlatMap([](const A& option) {
      return option.Fold(Future<B>::unfulfilled, [](const B& b) { return Future<>::Successful(b); });
    });
  }
  // A future that completes with this one's value, but not before the returned action is first called.
  std::pair<Future, std::function<void()>> DelayUntilSignal() const {
    auto signalP = std::make_shared<FutureImpl<Unit>>();
    Future<Unit> signal{std::shared_ptr<IHeapFuture<Unit>>(signalP)};
    Future delayed = zip(signal, [](const A& a, const Unit&) { return a; });
    return {std::move(delayed), [signalP] { signalP->TryComplete(Unit::_); }};
  }

  // ---- Zip: mapper of all values, once every source has completed ----

  template <class A2, class M>
  Future<detail::ZipResult<M, A, A2>> zip(const Future<A2>& f2, M mapper) const {
    return detail::Zip(std::move(mapper), std::source_location::current(), *this, f2);
  }
  template <class A2, class A3, class M>
  Future<detail::ZipResult<M, A, A2, A3>> zip(const Future<A2>& f2, const Future<A3>& f3, M mapper) const {
    return detail::Zip(std::move(mapper), std::source_location::current(), *this, f2, f3);
  }
  template <class A2, class A3, class A4, class M>
  Future<detail::ZipResult<M, A, A2, A3, A4>> zip(const Future<A2>& f2, const Future<A3>& f3, const Future<A4>& f4,
                                                 M mapper) const {
    return detail::Zip(std::move(mapper), std::source_location::current(), *this, f2, f3, f4);
  }
  template <class A2, class A3, class A4, class A5, class M>
  Future<detail::ZipResult<M, A, A2, A3, A4, A5>> zip(const Future<A2>& f2, const Future<A3>& f3,
                                                     const Future<A4>& f4, const Future<A5>& f5, M mapper) const {
    return detail::Zip(std::move(mapper), std::source_location::current(), *this, f2, f3, f4, f5);
  }
  template <class A2, class A3, class A4, class A5, class A6, class M>
  Future<detail::ZipResult<M, A, A2, A3, A4, A5, A6>> zip(const Future<A2>& f2, const Future<A3>& f3,
                                                         const Future<A4>& f4, const Future<A5>& f5,
                                                         const Future<A6>& f6, M mapper) const {
    return detail::Zip(std::move(mapper), std::source_location::current(), *this, f2, f3, f4, f5, f6);
  }
  template <class A2, class A3, class A4, class A5, class A6, class A7, class M>
  Future<detail::ZipResult<M, A, A2, A3, A4, A5, A6, A7>> zip(const Future<A2>& f2, const Future<A3>& f3,
                                                             const Future<A4>& f4, const Future<A5>& f5,
                                                             const Future<A6>& f6, const Future<A7>& f7,
                                                             M mapper) const {
    return detail::Zip(std::move(mapper), std::source_location::current(), *this, f2, f3, f4, f5, f6, f7);
  }
  // The pair of both values, the first from this future.
  template <class B>
  Future<std::pair<A, B>> Zip(const Future<B>& fb) const {
    return zip(fb, [](const A& a, const B& b) { return std::pair<A, B>(a, b); });
  }

  // ---- Races of two ----

  // The value of whichever completes first; this one's when both already have.
  Future First(const Future& b) const {
    data::CallerData caller = std::source_location::current();
    auto state = std::make_shared<FutureImpl<A>>();
    detail::Await(*this, detail::OfferTo(state), caller);
    detail::Await(b, detail::OfferTo(state), caller);
    return Future(std::shared_ptr<IHeapFuture<A>>(std::move(state)));
  }
  // The first value: this one's as a Left, b's as a Right; the Left when both already have.
  template <class B>
  Future<Either<A, B>> FirstOfE(const Future<B>& b) const {
    using Result = Either<A, B>;
    data::CallerData caller = std::source_location::current();
    auto state = std::make_shared<FutureImpl<Result>>();
    detail::Await(*this, [state](const A& a) { state->TryComplete(Result::Left(a)); }, caller);
    detail::Await(b, [state](const B& value) { state->TryComplete(Result::Right(value)); }, caller);
    return Future<Result>(std::shared_ptr<IHeapFuture<Result>>(std::move(state)));
  }

 private:
  template <class F, class J>
  static auto JoinInner(const A& value, const F& mapper, J joiner) {
    using B = FutureValueOf<std::decay_t<std::invoke_result_t<const F&, const A&>>>;
    return std::invoke(mapper, value)
        .Map(std::pair<A, J>(value, std::move(joiner)),
             [](const B& b, const std::pair<A, J>& join) { return std::invoke(join.second, join.first, b); });
  }
  template <class B>
  static Future<B> Collected(const Option<B>& collected) {
    return collected.Fold(Future<B>::unfulfilled, [](const B& b) { return Future<B>(b); });
  }

  FutureType type_ = FutureType::Successful;
  A unsafeGetSuccessful_{};
  std::shared_ptr<IHeapFuture<A>> unsafeGetHeapFuture_;
};

template <class A>
inline const Future<A> Future<A>::unfulfilled{Future<>::unfulfilled};

inline const Future<Quillon::Services::Functional::Unit> Future<>::unit{Quillon::Services::Functional::Unit::_};

}  // namespace Fablet::core::concurrent

#include "External/Services/Utils/Runtime/Functional/FpLibFuture/Future.Extensions.hpp"
