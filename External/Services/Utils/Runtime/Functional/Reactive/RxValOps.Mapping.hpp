#pragma once
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "External/Services/Utils/Runtime/Functional/Option.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/IRxVal.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/ISubscription.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/NoOpDisposableTracker.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/RxVal.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/RxVersion.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/SubscribeToSource.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/SubscriptionExts.hpp"
#include "support/ElementOf.hpp"
#include "support/Equality.hpp"
#include "support/Exceptions.hpp"
#include "support/Finally.hpp"

// The static class `RxValOps`, its mapping and flattening operators: reactive values derived from one
// reactive value. Each result is an RxVal with the default equality of its type: it pulls while nobody
// subscribes (recomputing only when a source's version moved) and holds one upstream subscription per
// source, made with the no-op tracker, only while it has subscribers. An empty source throws
// NullReferenceException.
namespace Fablet::core::reactive::RxValOps {

namespace detail {

template <class T>
using Opt = Quillon::Services::Functional::Option<T>;
using ::Fablet::core::reactive::detail::SourceFirstRecompute;

template <class T>
struct IsOption : std::false_type {};
template <class T>
struct IsOption<Opt<T>> : std::true_type {
  using payload = T;
};

template <class P>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

// A pointer to a reactive value of any static type, and its element type.
template <class P>
concept RxValPtr = IsSharedPtr<P>::value && requires {
  typename Support::ElementOf<IRxVal, typename P::element_type>;
};
template <RxValPtr P>
using RxElement = Support::ElementOf<IRxVal, typename P::element_type>;

template <class P>
concept RxValOfOptionPtr = RxValPtr<P> && IsOption<RxElement<P>>::value;
template <class P>
concept RxValOfPlainPtr = RxValPtr<P> && !IsOption<RxElement<P>>::value;

template <class T>
struct OptionOfRxValPtr : std::false_type {};
template <RxValPtr P>
struct OptionOfRxValPtr<Opt<P>> : std::true_type {
  using pointer = P;
};

template <class F, class A>
using ResultOf = std::decay_t<std::invoke_result_t<F&, const A&>>;

// The adapter of the mapper-only Map: the data is the mapper. Stateless, so it costs nothing.
struct CallData {
  template <class A, class F>
  auto operator()(const A& a, F& mapper) const {
    return std::invoke(mapper, a);
  }
};

template <class A>
struct WrapInSome {
  Opt<A> operator()(const A& a) const { return Opt<A>::Some(a); }
};

// Counts the source deliveries under way. A detach from inside one may leave the source with
// deliveries queued for the derived value that it will now never get, while the version it recorded
// already counts them; such a detach forgets that version, so the next read recomputes.
struct PushDepth {
  int32_t depth = 0;
  auto Enter() {
    ++depth;
    return Support::Finally([this] { --depth; });
  }
  bool active() const { return depth > 0; }
};
inline RxVersion Forgotten(RxVersion seen) { return RxVersion(seen.version() - 1); }

// Everything a Map result reads on a pull, strategy included, in one block, so that a read of a long
// chain touches few objects per level. A source that is itself a derived value is pulled by the
// reader's walk (RxValPullChain.hpp) before this strategy runs, and is then read directly.
template <class A, class B, class Data, class F>
struct MapState final : SourceFirstRecompute<B> {
  MapState(std::shared_ptr<IRxVal<A>> src, Data data, F mapper)
      : SourceFirstRecompute<B>(dynamic_cast<const RxVal<A>*>(src.get())),
        data(std::move(data)),
        mapper(std::move(mapper)),
        src(std::move(src)) {}
  MapState(const MapState&) = delete;
  MapState& operator=(const MapState&) = delete;

  B Compute(const A& a) { return std::invoke(mapper, a, data); }
  // The pull: mapper(source value) only when the source's version moved; the version seen is kept
  // either way.
  Opt<B> Recompute() {
    if (!RxVal<>::RecomputeValue<>::CheckForValueChange(src->version(), lastSeenVersion))
      return Quillon::Services::Functional::None::_;
    return Opt<B>::Some(Compute(src->valueOfLastRead()));
  }
  Opt<B> RecomputeAfterFirstSource() override {
    const auto* source = static_cast<const RxVal<A>*>(this->firstSource);
    if (!RxVal<>::RecomputeValue<>::CheckForValueChange(source->versionOfLastPull(), lastSeenVersion))
      return Quillon::Services::Functional::None::_;
    return Opt<B>::Some(Compute(source->valueOfLastRead()));
  }

  // The fields a pull reads come first. The source version the current value was computed from is
  // written by the pull and the push.
  RxVersion lastSeenVersion;
  RxVal<>::RecomputeValue<B> recomputeValue{[this] { return Recompute(); }, *this};
  Data data;
  F mapper;
  std::shared_ptr<IRxVal<A>> src;
  PushDepth pushing;
};

// Its upstream handlers name it directly: each holds the result's push, which holds the result and so
// this state.
template <class A, class B, class F>
struct FlatMapState {
  FlatMapState(std::shared_ptr<IRxVal<A>> src, F mapper) : src(std::move(src)), mapper(std::move(mapper)) {}
  using Push = std::function<void(const B&)>;

  // ComputeBRx: a mapper that selects no value fails as a null reference.
  std::shared_ptr<IRxVal<B>> ComputeBRx(const A& a) { return Support::NotNull(std::invoke(mapper, a)); }

  // Ends the following of the previous inner value, selects the new one and records its version;
  // while attached, follows the new one at once, so that a change it makes while its value is being
  // pushed is not lost.
  void Select(const A& a) {
    Unfollow();
    bRx = ComputeBRx(a);
    lastSeenBVersion = bRx->version();
    if (setValue) Follow(setValue);
  }
  void Follow(const Push& push) {
    subToBRx = bRx->SubscribeWithoutEmit(NoOpDisposableTracker::instance, [this, push](const B& b) {
      lastSeenBVersion = bRx->version();
      auto guard = pushingB.Enter();
      push(b);
    });
  }
  void Unfollow() {
    if (!subToBRx) return;
    auto subscription = std::move(subToBRx);
    subToBRx = nullptr;
    subscription->Unsubscribe();
  }

  // The pull: a moved source selects anew; otherwise a moved inner value is taken as it is.
  Opt<B> Recompute() {
    if (RxVal<>::RecomputeValue<>::CheckForValueChange(src->version(), lastSeenAVersion)) {
      Select(src->valueOfLastRead());
      return Opt<B>::Some(bRx->valueOfLastRead());
    }
    if (RxVal<>::RecomputeValue<>::CheckForValueChange(bRx->version(), lastSeenBVersion))
      return Opt<B>::Some(bRx->valueOfLastRead());
    return Quillon::Services::Functional::None::_;
  }

  std::shared_ptr<ISubscription> Attach(const Push& push) {
    setValue = push;
    Follow(push);
    auto sourceSubscription = src->SubscribeWithoutEmit(NoOpDisposableTracker::instance, [this, push](const A& a) {
      lastSeenAVersion = src->version();
      Select(a);
      auto guard = pushingA.Enter();
      push(bRx->value());
    });
    return SubscriptionExts::AndThen(std::move(sourceSubscription), [this] { Detach(); });
  }
  void Detach() {
    Unfollow();
    setValue = nullptr;
    if (pushingA.active()) lastSeenAVersion = Forgotten(lastSeenAVersion);
    if (pushingB.active()) lastSeenBVersion = Forgotten(lastSeenBVersion);
  }

  std::shared_ptr<IRxVal<A>> src;
  F mapper;
  RxVersion lastSeenAVersion;
  std::shared_ptr<IRxVal<B>> bRx;
  RxVersion lastSeenBVersion;
  // While attached: the subscription to the current inner value and the result's push.
  std::shared_ptr<ISubscription> subToBRx;
  Push setValue;
  PushDepth pushingA;
  PushDepth pushingB;
};

}  // namespace detail

// mapper(source value, data), with the result's own copy of data. The mapper runs once at once,
// then once per pull that finds a new source version and once per source change while subscribed.
template <class Src, class Data, class F, class A = Support::ElementOf<IRxVal, Src>,
          class B = std::decay_t<std::invoke_result_t<F&, const A&, Data&>>>
  requires std::invocable<F&, const A&, Data&>
std::shared_ptr<IRxVal<B>> Map(const std::shared_ptr<Src>& src, Data data, F mapper) {
  using State = detail::MapState<A, B, Data, F>;
  auto state = std::make_shared<State>(Support::NotNull(src), std::move(data), std::move(mapper));
  state->lastSeenVersion = state->src->version();
  B initial = state->Compute(state->src->value());
  // The strategy lives in the state and keeps it alive.
  std::shared_ptr<const RxVal<>::RecomputeValue<B>> recompute(state, &state->recomputeValue);
  SubscribeToSource<B> subscribe = [state](const std::function<void(const B&)>& push) {
    auto upstream = state->src->SubscribeWithoutEmit(NoOpDisposableTracker::instance, [state, push](const A& a) {
      state->lastSeenVersion = state->src->version();
      auto guard = state->pushing.Enter();
      push(state->Compute(a));
    });
    return SubscriptionExts::AndThen(std::move(upstream), [state] {
      if (state->pushing.active()) state->lastSeenVersion = detail::Forgotten(state->lastSeenVersion);
    });
  };
  return std::make_shared<RxVal<B>>(std::move(initial), std::move(recompute), std::move(subscribe));
}

// mapper(source value): the data form with the mapper as data and a stateless adapter.
template <class Src, class F, class A = Support::ElementOf<IRxVal, Src>, class B = detail::ResultOf<F, A>>
  requires std::invocable<F&, const A&>
std::shared_ptr<IRxVal<B>> Map(const std::shared_ptr<Src>& src, F mapper) {
  return Map(src, std::move(mapper), detail::CallData{});
}

// The value itself when the predicate holds, else onFiltered.
template <class A, class P>
  requires(!std::invocable<A&>) && std::predicate<P&, const A&>
auto FilterMapper(P predicate, A onFiltered) {
  return [predicate = std::move(predicate), onFiltered = std::move(onFiltered)](const A& a) mutable -> A {
    return std::invoke(predicate, a) ? a : onFiltered;
  };
}
// The value itself when the predicate holds, else a fresh onFiltered() for every rejected value.
template <std::invocable G, class P, class A = std::decay_t<std::invoke_result_t<G&>>>
  requires std::predicate<P&, const A&>
auto FilterMapper(P predicate, G onFiltered) {
  return [predicate = std::move(predicate), onFiltered = std::move(onFiltered)](const A& a) mutable -> A {
    return std::invoke(predicate, a) ? a : static_cast<A>(std::invoke(onFiltered));
  };
}

// Values that fail the predicate are replaced by onFiltered (a value, or a getter called each time).
template <class Src, class P, class V, class A = Support::ElementOf<IRxVal, Src>>
  requires(!std::invocable<V&>) && std::convertible_to<V, A> && std::predicate<P&, const A&>
std::shared_ptr<IRxVal<A>> Filter(const std::shared_ptr<Src>& rx, P predicate, V onFiltered) {
  return Map(rx, FilterMapper(std::move(predicate), static_cast<A>(std::move(onFiltered))));
}
template <class Src, class P, std::invocable G, class A = Support::ElementOf<IRxVal, Src>>
  requires std::convertible_to<std::invoke_result_t<G&>, A> && std::predicate<P&, const A&>
std::shared_ptr<IRxVal<A>> Filter(const std::shared_ptr<Src>& rx, P predicate, G onFiltered) {
  return Map(rx, FilterMapper(std::move(predicate),
                              [onFiltered = std::move(onFiltered)]() mutable -> A { return std::invoke(onFiltered); }));
}

// The value of whichever reactive value mapper selects for the current source value. Only the latest
// selection is followed; a change of a value selected earlier has no effect.
template <class Src, class F, class A = Support::ElementOf<IRxVal, Src>, class R = detail::ResultOf<F, A>,
          class B = detail::RxElement<R>>
  requires std::invocable<F&, const A&>
std::shared_ptr<IRxVal<B>> FlatMap(const std::shared_ptr<Src>& src, F mapper) {
  using State = detail::FlatMapState<A, B, F>;
  auto state = std::make_shared<State>(Support::NotNull(src), std::move(mapper));
  state->bRx = state->ComputeBRx(state->src->value());
  state->lastSeenAVersion = state->src->version();
  state->lastSeenBVersion = state->bRx->version();
  B initial = state->bRx->value();
  // The strategy and the upstream hold the state; while attached, the state holds the result's push,
  // until the detach.
  auto recompute = RxVal<>::RecomputeValue<>::A([state] { return state->Recompute(); });
  SubscribeToSource<B> subscribe = [state](const std::function<void(const B&)>& push) { return state->Attach(push); };
  return std::make_shared<RxVal<B>>(std::move(initial), std::move(recompute), std::move(subscribe));
}

// Some(rx): the values of rx in Some. None: a constant None.
template <class Src, class A = Support::ElementOf<IRxVal, Src>>
std::shared_ptr<IRxVal<detail::Opt<A>>> Extract(const detail::Opt<std::shared_ptr<Src>>& rxOpt) {
  if (rxOpt.isSome()) return Map(rxOpt.unsafeGet(), detail::WrapInSome<A>{});
  return RxVal<>::A(detail::Opt<A>::None);
}

// The inner value that extractor selects while the source holds Some(a); a constant None while it
// holds None. The four forms differ by what extractor(a) gives:
//   an IRxVal of Option<B>, followed as it is;
template <class Src, class F, class OA = Support::ElementOf<IRxVal, Src>,
          class A = typename detail::IsOption<OA>::payload, class R = detail::ResultOf<F, A>>
  requires detail::RxValOfOptionPtr<R>
auto OptFlatMap(const std::shared_ptr<Src>& source, F extractor) -> std::shared_ptr<IRxVal<detail::RxElement<R>>> {
  using OB = detail::RxElement<R>;
  return FlatMap(source, [extractor = std::move(extractor)](const OA& aOpt) mutable -> std::shared_ptr<IRxVal<OB>> {
    if (aOpt.isSome()) return std::invoke(extractor, aOpt.unsafeGet());
    return RxVal<>::A(OB::None);
  });
}
//   an IRxVal of B, whose values are wrapped in Some by a new Map for each selection;
template <class Src, class F, class OA = Support::ElementOf<IRxVal, Src>,
          class A = typename detail::IsOption<OA>::payload, class R = detail::ResultOf<F, A>>
  requires detail::RxValOfPlainPtr<R>
auto OptFlatMap(const std::shared_ptr<Src>& source, F extractor)
    -> std::shared_ptr<IRxVal<detail::Opt<detail::RxElement<R>>>> {
  using B = detail::RxElement<R>;
  return FlatMap(source,
                 [extractor = std::move(extractor)](const OA& aOpt) mutable -> std::shared_ptr<IRxVal<detail::Opt<B>>> {
                   if (aOpt.isSome()) return Map(std::invoke(extractor, aOpt.unsafeGet()), detail::WrapInSome<B>{});
                   return RxVal<>::A(detail::Opt<B>::None);
                 });
}
//   an Option of an IRxVal of Option<B>: the inner value when Some, else a constant None;
template <class Src, class F, class OA = Support::ElementOf<IRxVal, Src>,
          class A = typename detail::IsOption<OA>::payload, class R = detail::ResultOf<F, A>>
  requires detail::OptionOfRxValPtr<R>::value &&
           detail::RxValOfOptionPtr<typename detail::OptionOfRxValPtr<R>::pointer>
auto OptFlatMap(const std::shared_ptr<Src>& source, F extractor)
    -> std::shared_ptr<IRxVal<detail::RxElement<typename detail::OptionOfRxValPtr<R>::pointer>>> {
  using OB = detail::RxElement<typename detail::OptionOfRxValPtr<R>::pointer>;
  return FlatMap(source, [extractor = std::move(extractor)](const OA& aOpt) mutable -> std::shared_ptr<IRxVal<OB>> {
    R selected = aOpt.FlatMap(extractor);
    if (selected.isSome()) return selected.unsafeGet();
    return RxVal<>::A(OB::None);
  });
}
//   an Option of an IRxVal of B: Extract of it.
template <class Src, class F, class OA = Support::ElementOf<IRxVal, Src>,
          class A = typename detail::IsOption<OA>::payload, class R = detail::ResultOf<F, A>>
  requires detail::OptionOfRxValPtr<R>::value &&
           detail::RxValOfPlainPtr<typename detail::OptionOfRxValPtr<R>::pointer>
auto OptFlatMap(const std::shared_ptr<Src>& source, F extractor)
    -> std::shared_ptr<IRxVal<detail::Opt<detail::RxElement<typename detail::OptionOfRxValPtr<R>::pointer>>>> {
  using B = detail::RxElement<typename detail::OptionOfRxValPtr<R>::pointer>;
  return FlatMap(source,
                 [extractor = std::move(extractor)](const OA& aOpt) mutable -> std::shared_ptr<IRxVal<detail::Opt<B>>> {
                   return Extract(aOpt.FlatMap(extractor));
                 });
}

}  // namespace Fablet::core::reactive::RxValOps
