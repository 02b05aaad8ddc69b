/*
 * Derives new event streams by putting one handler between a source and the subscribers of the
 * result. Each operator packs its source and arguments into a subscribe function; when that runs,
 * it copies the arguments into a fresh handler and subscribes it to the source. The handler then
 * transforms, drops or numbers each event and pushes the outcome into onEvent within the same
 * call, so nothing is queued. Counters sit in the handler itself, which is why those lambdas are
 * mutable.
 */
#pragma once
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "External/Services/Utils/Runtime/Functional/Option.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/IRxObservable2.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/ObservableOps.Derived.hpp"
#include "External/Services/Utils/Runtime/Functional/Unit.hpp"

// The element-wise stream operators: each source event gives at most one event of the result. All
// are derived streams (ObservableOps.Derived.hpp); nothing passed in runs before the first subscriber.
namespace Fablet::core::reactive::ObservableOps {

// Not a new stream: the same object, seen as a stream.
template <class Src, class A = EventOf<Src>>
std::shared_ptr<IRxObservable2<A>> AsObservable(const std::shared_ptr<Src>& observable) {
  // The upcast shares ownership with the argument, so a null pointer comes back null.
  return observable;
}

// B is decayed, so a mapper returning a const reference still gives a stream of plain values.
template <class Src, class F, class A = EventOf<Src>, class B = std::decay_t<std::invoke_result_t<F&, const A&>>>
std::shared_ptr<IRxObservable2<B>> Map(const std::shared_ptr<Src>& o, F mapper) {
  return detail::Derived<B>([o, mapper = std::move(mapper)](const Push<B>& onEvent) {
    // The handler gets its own copy of mapper, so state that a mapper changes in itself starts
    // again from the original at the next activation.
    return detail::SubscribeUpstream(o, [mapper, onEvent](const A& a) mutable { onEvent(std::invoke(mapper, a)); });
  });
}

template <class Src, class F, class A = EventOf<Src>>
  requires std::predicate<F&, const A&>
std::shared_ptr<IRxObservable2<A>> Filter(const std::shared_ptr<Src>& o, F predicate) {
  return detail::Derived<A>([o, predicate = std::move(predicate)](const Push<A>& onEvent) {
    return detail::SubscribeUpstream(o, [predicate, onEvent](const A& a) mutable {
      // The source's own object is passed on, not the predicate's result.
      if (std::invoke(predicate, a)) onEvent(a);
    });
  });
}

// The unit value for each event equal to emitWhenTrue.
template <class Src>
  requires std::same_as<EventOf<Src>, bool>
std::shared_ptr<IRxObservable2<Quillon::Services::Functional::Unit>> FilterBool(const std::shared_ptr<Src>& o,
                                                                                bool emitWhenTrue) {
  using Quillon::Services::Functional::Unit;
  return detail::Derived<Unit>([o, emitWhenTrue](const Push<Unit>& onEvent) {
    return detail::SubscribeUpstream(o, [emitWhenTrue, onEvent](const bool& a) {
      // With emitWhenTrue false, the events true, false, false give two units.
      if (a == emitWhenTrue) onEvent(Unit::_);
    });
  });
}
template <class Src>
  requires std::same_as<EventOf<Src>, bool>
std::shared_ptr<IRxObservable2<Quillon::Services::Functional::Unit>> FilterTrue(const std::shared_ptr<Src>& o) {
  return FilterBool(o, true);
}
template <class Src>
  requires std::same_as<EventOf<Src>, bool>
std::shared_ptr<IRxObservable2<Quillon::Services::Functional::Unit>> FilterFalse(const std::shared_ptr<Src>& o) {
  return FilterBool(o, false);
}

// The payload of each Some the collector gives; nothing for a None.
template <class Src, class F, class A = EventOf<Src>,
          class B = typename detail::OptionTraits<std::decay_t<std::invoke_result_t<F&, const A&>>>::Payload>
std::shared_ptr<IRxObservable2<B>> Collect(const std::shared_ptr<Src>& o, F collector) {
  return detail::Derived<B>([o, collector = std::move(collector)](const Push<B>& onEvent) {
    return detail::SubscribeUpstream(o, [collector, onEvent](const A& a) mutable {
      // The result is kept so that the check and the read share one collector call; unsafeGet must
      // follow isSome.
      const auto collected = std::invoke(collector, a);
      if (collected.isSome()) onEvent(collected.unsafeGet());
    });
  });
}

template <class Src, class A = EventOf<Src>>
std::shared_ptr<IRxObservable2<Quillon::Services::Functional::Unit>> DiscardValue(const std::shared_ptr<Src>& o) {
  using Quillon::Services::Functional::Unit;
  return detail::Derived<Unit>([o](const Push<Unit>& onEvent) {
    return detail::SubscribeUpstream(o, [onEvent](const A&) { onEvent(Unit::_); });
  });
}

// Drops the first count events of each activation, not of each subscriber.
template <class Src, class A = EventOf<Src>>
std::shared_ptr<IRxObservable2<A>> Skip(const std::shared_ptr<Src>& o, uint32_t count) {
  return detail::Derived<A>([o, count](const Push<A>& onEvent) {
    // With count 2, events a, b, c give only c; a subscriber joining after b misses nothing more.
    return detail::SubscribeUpstream(o, [count, onEvent, skipped = uint32_t{0}](const A& a) mutable {
      // The counter stops at count, so it cannot wrap round however many events follow.
      if (skipped < count) {
        ++skipped;
        return;
      }
      onEvent(a);
    });
  });
}

// Each event with its number within the activation, from 0.
template <class Src, class A = EventOf<Src>>
std::shared_ptr<IRxObservable2<std::pair<A, uint64_t>>> ZipWithIndex(const std::shared_ptr<Src>& o) {
  using B = std::pair<A, uint64_t>;
  return detail::Derived<B>([o](const Push<B>& onEvent) {
    return detail::SubscribeUpstream(o, [onEvent, index = uint64_t{0}](const A& a) mutable {
      B indexed(a, index);
      // Advanced before the push, so an event raised from inside onEvent gets the next number
      // instead of repeating this one.
      ++index;
      onEvent(indexed);
    });
  });
}

}  // namespace Fablet::core::reactive::ObservableOps
