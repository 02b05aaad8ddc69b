/*
 * Gives callers typed entry points for combining several reactive values and leaves the work to
 * detail::Zip and detail::ZipSubscribe. Each overload binds its source pointers into a tuple of
 * references, in parameter order, and moves the callable on; ZipSubscribe also hands over the
 * tracker, the caller information and an index sequence as long as the tuple. No state is kept
 * here, and the overloads of a family differ in arity alone. Within each one the template
 * parameters, the constraint, the tuple and any sequence length have to agree.
 */
#pragma once
#include <concepts>
#include <memory>
#include <source_location>
#include <tuple>
#include <utility>

#include "External/Services/Utils/Runtime/Functional/CallerData.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/ISubscription.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/ITracker.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/zip/ZipState.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/zip/ZipSubscribeState.hpp"

// The static class `RxValOps` of the zip families over 2 to 15 reactive values:
// - Zip derives one reactive value through zipper, recomputed on read (when a source's version moved)
//   while unsubscribed and pushed by every source change while subscribed;
// - ZipSubscribe calls onEvent with every source's latest value at once and on every change of any.
// One member per arity (generated from one template), so that the caller information can come last.
namespace Corvid::Functional::Reactive::RxValOps {

// The constraint tests the callable as an lvalue with const references, which suits a callable
// that is kept and called repeatedly. A mutable lambda passes; one that asks for a non-const
// reference does not, and the overload then drops out of resolution at the call.
template <class S1, class S2, class F>
  requires std::invocable<F&, const detail::ValueOf<S1>&, const detail::ValueOf<S2>&>
auto Zip(const std::shared_ptr<S1>& a1Src, const std::shared_ptr<S2>& a2Src, F zipper) {
  // std::tie stores references to the caller's pointers, so no reference count moves here. When
  // the caller passed temporaries, those references end with the calling expression: what the
  // derived value keeps has to be copied out of the tuple before then.
  return detail::Zip(std::tie(a1Src, a2Src), std::move(zipper));
}
// As a default argument, std::source_location::current() is evaluated where ZipSubscribe is
// called; inside the body it would name this header for every subscription. A wrapper that wants
// its own caller recorded has to take the caller information itself and pass it on.
template <class S1, class S2, class F>
  requires std::invocable<F&, const detail::ValueOf<S1>&, const detail::ValueOf<S2>&>
std::shared_ptr<Fablet::core::reactive::ISubscription> ZipSubscribe(const std::shared_ptr<S1>& a1Src,
    const std::shared_ptr<S2>& a2Src, const std::shared_ptr<Fablet::core::reactive::ITracker>& tracker, F onEvent,
    Fablet::core::data::CallerData caller = std::source_location::current()) {
  // make_index_sequence<2> is 0, 1, the tuple positions of a1Src and a2Src. The length repeats the
  // tuple's size by hand, so the two change together: a shorter sequence would leave a source
  // without an index, a longer one would name a position the tuple lacks.
  return detail::ZipSubscribe(std::tie(a1Src, a2Src), tracker, std::move(onEvent), caller,
      std::make_index_sequence<2>{});
}

// The argument count settles the arity of Zip: it takes its sources plus one callable, so among
// these overloads four arguments fit this one alone, and three fit the one for two sources.
template <class S1, class S2, class S3, class F>
  requires std::invocable<F&, const detail::ValueOf<S1>&, const detail::ValueOf<S2>&, const detail::ValueOf<S3>&>
auto Zip(const std::shared_ptr<S1>& a1Src, const std::shared_ptr<S2>& a2Src, const std::shared_ptr<S3>& a3Src,
    F zipper) {
  // Position alone links a source to a parameter of the zipper. Swapping two sources of the same
  // value type still compiles, but gives the zipper its arguments in another order.
  return detail::Zip(std::tie(a1Src, a2Src, a3Src), std::move(zipper));
}
// Five arguments fit two overloads by count: three sources, tracker and handler here, or two
// sources, tracker, handler and an explicit caller above. The types decide. A third source does
// not bind to the tracker parameter above, and a handler does not convert to the tracker pointer
// expected here.
template <class S1, class S2, class S3, class F>
  requires std::invocable<F&, const detail::ValueOf<S1>&, const detail::ValueOf<S2>&, const detail::ValueOf<S3>&>
std::shared_ptr<Fablet::core::reactive::ISubscription> ZipSubscribe(const std::shared_ptr<S1>& a1Src,
    const std::shared_ptr<S2>& a2Src, const std::shared_ptr<S3>& a3Src,
    const std::shared_ptr<Fablet::core::reactive::ITracker>& tracker, F onEvent,
    Fablet::core::data::CallerData caller = std::source_location::current()) {
  // With sources holding 1, 2 and 3, onEvent first gets (1, 2, 3). When the second source changes
  // to 5 it gets (1, 5, 3), the unchanged values being passed again.
  return detail::ZipSubscribe(std::tie(a1Src, a2Src, a3Src), tracker, std::move(onEvent), caller,
      std::make_index_sequence<3>{});
}

// The source types are independent of each other. If ValueOf gives int, int, bool and std::string,
// the zipper has to be callable with those four in that order; parameters taken by value pass as
// well as const references.
template <class S1, class S2, class S3, class S4, class F>
  requires std::invocable<F&, const detail::ValueOf<S1>&, const detail::ValueOf<S2>&, const detail::ValueOf<S3>&,
      const detail::ValueOf<S4>&>
auto Zip(const std::shared_ptr<S1>& a1Src, const std::shared_ptr<S2>& a2Src, const std::shared_ptr<S3>& a3Src,
    const std::shared_ptr<S4>& a4Src, F zipper) {
  return detail::Zip(std::tie(a1Src, a2Src, a3Src, a4Src), std::move(zipper));
}
// std::invocable looks at the arguments and not at the result, so a handler that returns something
// meets the constraint just like one that returns void.
template <class S1, class S2, class S3, class S4, class F>
  requires std::invocable<F&, const detail::ValueOf<S1>&, const detail::ValueOf<S2>&, const detail::ValueOf<S3>&,
      const detail::ValueOf<S4>&>
std::shared_ptr<Fablet::core::reactive::ISubscription> ZipSubscribe(const std::shared_ptr<S1>& a1Src,
    const std::shared_ptr<S2>& a2Src, const std::shared_ptr<S3>& a3Src, const std::shared_ptr<S4>& a4Src,
    const std::shared_ptr<Fablet::core::reactive::ITracker>& tracker, F onEvent,
    Fablet::core::data::CallerData caller = std::source_location::current()) {
  return detail::ZipSubscribe(std::tie(a1Src, a2Src, a3Src, a4Src), tracker, std::move(onEvent), caller,
      std::make_index_sequence<4>{});
}

// The return type is deduced from detail::Zip, so it can depend on what the zipper returns.
// Callers therefore need this body in view; a declaration alone would not do.
template <class S1, class S2, class S3, class S4, class S5, class F>
  requires std::invocable<F&, const detail::ValueOf<S1>&, const detail::ValueOf<S2>&, const detail::ValueOf<S3>&,
      const detail::ValueOf<S4>&, const detail::ValueOf<S5>&>
auto Zip(const std::shared_ptr<S1>& a1Src, const std::shared_ptr<S2>& a2Src, const std::shared_ptr<S3>& a3Src,
    const std::shared_ptr<S4>& a4Src, const std::shared_ptr<S5>& a5Src, F zipper) {
  return detail::Zip(std::tie(a1Src, a2Src, a3Src, a4Src, a5Src), std::move(zipper));
}
// The result is spelled out as ISubscription, since neither the value types nor F affect it.
// Handles from different arities can thus share one container, such as the list given to
// SubscriptionExts::JoinSubscriptions.
template <class S1, class S2, class S3, class S4, class S5, class F>
  requires std::invocable<F&, const detail::ValueOf<S1>&, const detail::ValueOf<S2>&, const detail::ValueOf<S3>&,
      const detail::ValueOf<S4>&, const detail::ValueOf<S5>&>
std::shared_ptr<Fablet::core::reactive::ISubscription> ZipSubscribe(const std::shared_ptr<S1>& a1Src,
    const std::shared_ptr<S2>& a2Src, const std::shared_ptr<S3>& a3Src, const std::shared_ptr<S4>& a4Src,
    const std::shared_ptr<S5>& a5Src, const std::shared_ptr<Fablet::core::reactive::ITracker>& tracker, F onEvent,
    Fablet::core::data::CallerData caller = std::source_location::current()) {
  return detail::ZipSubscribe(std::tie(a1Src, a2Src, a3Src, a4Src, a5Src), tracker, std::move(onEvent), caller,
      std::make_index_sequence<5>{});
}

// S is deduced from std::shared_ptr<S>, so a raw pointer or a bare nullptr gives no S and drops
// the overload. A null shared_ptr of a definite type does match, and it is passed on here without
// being looked at.
template <class S1, class S2, class S3, class S4, class S5, class S6, class F>
  requires std::invocable<F&, const detail::ValueOf<S1>&, const detail::ValueOf<S2>&, const detail::ValueOf<S3>&,
      const detail::ValueOf<S4>&, const detail::ValueOf<S5>&, const detail::ValueOf<S6>&>
auto Zip(const std::shared_ptr<S1>& a1Src, const std::shared_ptr<S2>& a2Src, const std::shared_ptr<S3>& a3Src,
    const std::shared_ptr<S4>& a4Src, const std::shared_ptr<S5>& a5Src, const std::shared_ptr<S6>& a6Src, F zipper) {
  return detail::Zip(std::tie(a1Src, a2Src, a3Src, a4Src, a5Src, a6Src), std::move(zipper));
}
// The tracker's type is fixed and not deduced, so a shared_ptr to a class derived from ITracker
// converts on the way in. The pointer made by that conversion lasts until the calling expression
// ends.
template <class S1, class S2, class S3, class S4, class S5, class S6, class F>
  requires std::invocable<F&, const detail::ValueOf<S1>&, const detail::ValueOf<S2>&, const detail::ValueOf<S3>&,
      const detail::ValueOf<S4>&, const detail::ValueOf<S5>&, const detail::ValueOf<S6>&>
std::shared_ptr<Fablet::core::reactive::ISubscription> ZipSubscribe(const std::shared_ptr<S1>& a1Src,
    const std::shared_ptr<S2>& a2Src, const std::shared_ptr<S3>& a3Src, const std::shared_ptr<S4>& a4Src,
    const std::shared_ptr<S5>& a5Src, const std::shared_ptr<S6>& a6Src,
    const std::shared_ptr<Fablet::core::reactive::ITracker>& tracker, F onEvent,
    Fablet::core::data::CallerData caller = std::source_location::current()) {
  return detail::ZipSubscribe(std::tie(a1Src, a2Src, a3Src, a4Src, a5Src, a6Src), tracker, std::move(onEvent), caller,
      std::make_index_sequence<6>{});
}

// A generic lambda taking a pack of const auto& meets the constraint at every arity. Checking it
// instantiates the body to find the return type, so a mistake in the body stops compilation there
// and does not merely drop the overload.
template <class S1, class S2, class S3, class S4, class S5, class S6, class S7, class F>
  requires std::invocable<F&, const detail::ValueOf<S1>&, const detail::ValueOf<S2>&, const detail::ValueOf<S3>&,
      const detail::ValueOf<S4>&, const detail::ValueOf<S5>&, const detail::ValueOf<S6>&, const detail::ValueOf<S7>&>
auto Zip(const std::shared_ptr<S1>& a1Src, const std::shared_ptr<S2>& a2Src, const std::shared_ptr<S3>& a3Src,
    const std::shared_ptr<S4>& a4Src, const std::shared_ptr<S5>& a5Src, const std::shared_ptr<S6>& a6Src,
    const std::shared_ptr<S7>& a7Src, F zipper) {
  return detail::Zip(std::tie(a1Src, a2Src, a3Src, a4Src, a5Src, a6Src, a7Src), std::move(zipper));
}
// F is taken by value and then moved. A handler passed as a temporary is not copied at this level;
// one passed as a named variable is copied at the call, so later changes to the caller's variable
// do not reach the handler in use.
template <class S1, class S2, class S3, class S4, class S5, class S6, class S7, class F>
  requires std::invocable<F&, const detail::ValueOf<S1>&, const detail::ValueOf<S2>&, const detail::ValueOf<S3>&,
      const detail::ValueOf<S4>&, const detail::ValueOf<S5>&, const detail::ValueOf<S6>&, const detail::ValueOf<S7>&>
std::shared_ptr<Fablet::core::reactive::ISubscription> ZipSubscribe(const std::shared_ptr<S1>& a1Src,
    const std::shared_ptr<S2>& a2Src, const std::shared_ptr<S3>& a3Src, const std::shared_ptr<S4>& a4Src,
    const std::shared_ptr<S5>& a5Src, const std::shared_ptr<S6>& a6Src, const std::shared_ptr<S7>& a7Src,
    const std::shared_ptr<Fablet::core::reactive::ITracker>& tracker, F onEvent,
    Fablet::core::data::CallerData caller = std::source_location::current()) {
  return detail::ZipSubscribe(std::tie(a1Src, a2Src, a3Src, a4Src, a5Src, a6Src, a7Src), tracker, std::move(onEvent),
      caller, std::make_index_sequence<7>{});
}

// The zipper has to accept eight arguments even if it uses fewer. An unnamed parameter will do for
// a source it ignores, but that source still counts: its changes cause a recompute like those of
// the others.
template <class S1, class S2, class S3, class S4, class S5, class S6, class S7, class S8, class F>
  requires std::invocable<F&, const detail::ValueOf<S1>&, const detail::ValueOf<S2>&, const detail::ValueOf<S3>&,
      const detail::ValueOf<S4>&, const detail::ValueOf<S5>&, const detail::ValueOf<S6>&, const detail::ValueOf<S7>&,
      const detail::ValueOf<S8>&>
auto Zip(const std::shared_ptr<S1>& a1Src, const std::shared_ptr<S2>& a2Src, const std::shared_ptr<S3>& a3Src,
    const std::shared_ptr<S4>& a4Src, const std::shared_ptr<S5>& a5Src, const std::shared_ptr<S6>& a6Src,
    const std::shared_ptr<S7>& a7Src, const std::shared_ptr<S8>& a8Src, F zipper) {
  return detail::Zip(std::tie(a1Src, a2Src, a3Src, a4Src, a5Src, a6Src, a7Src, a8Src), std::move(zipper));
}
// Nothing here requires the sources to differ. A pointer given twice takes two tuple positions and
// two handler parameters, and the sequence still runs from 0 to 7, because it counts positions and
// not distinct sources.
template <class S1, class S2, class S3, class S4, class S5, class S6, class S7, class S8, class F>
  requires std::invocable<F&, const detail::ValueOf<S1>&, const detail::ValueOf<S2>&, const detail::ValueOf<S3>&,
      const detail::ValueOf<S4>&, const detail::ValueOf<S5>&, const detail::ValueOf<S6>&, const detail::ValueOf<S7>&,
      const detail::ValueOf<S8>&>
std::shared_ptr<Fablet::core::reactive::ISubscription> ZipSubscribe(const std::shared_ptr<S1>& a1Src,
    const std::shared_ptr<S2>& a2Src, const std::shared_ptr<S3>& a3Src, const std::shared_ptr<S4>& a4Src,
    const std::shared_ptr<S5>& a5Src, const std::shared_ptr<S6>& a6Src, const std::shared_ptr<S7>& a7Src,
    const std::shared_ptr<S8>& a8Src, const std::shared_ptr<Fablet::core::reactive::ITracker>& tracker, F onEvent,
    Fablet::core::data::CallerData caller = std::source_location::current()) {
  return detail::ZipSubscribe(std::tie(a1Src, a2Src, a3Src, a4Src, a5Src, a6Src, a7Src, a8Src), tracker,
      std::move(onEvent), caller, std::make_index_sequence<8>{});
}

template <class S1, class S2, class S3, class S4, class S5, class S6, class S7, class S8, class S9, class F>
  requires std::invocable<F&, const detail::ValueOf<S1>&, const detail::ValueOf<S2>&, const detail::ValueOf<S3>&,
      const detail::ValueOf<S4>&, const detail::ValueOf<S5>&, const detail::ValueOf<S6>&, const detail::ValueOf<S7>&,
      const detail::ValueOf<S8>&, const detail::ValueOf<S9>&>
auto Zip(const std::shared_ptr<S1>& a1Src, const std::shared_ptr<S2>& a2Src, const std::shared_ptr<S3>& a3Src,
    const std::shared_ptr<S4>& a4Src, const std::shared_ptr<S5>& a5Src, const std::shared_ptr<S6>& a6Src,
    const std::shared_ptr<S7>& a7Src, const std::shared_ptr<S8>& a8Src, const std::shared_ptr<S9>& a9Src, F zipper) {
  return detail::Zip(std::tie(a1Src, a2Src, a3Src, a4Src, a5Src, a6Src, a7Src, a8Src, a9Src), std::move(zipper));
}
// The first onEvent call happens before ZipSubscribe has returned. A handler that wants to end its
// own subscription through the returned handle has to allow for the variable still being unset
// during that first call.
template <class S1, class S2, class S3, class S4, class S5, class S6, class S7, class S8, class S9, class F>
  requires std::invocable<F&, const detail::ValueOf<S1>&, const detail::ValueOf<S2>&, const detail::ValueOf<S3>&,
      const detail::ValueOf<S4>&, const detail::ValueOf<S5>&, const detail::ValueOf<S6>&, const detail::ValueOf<S7>&,
      const detail::ValueOf<S8>&, const detail::ValueOf<S9>&>
std::shared_ptr<Fablet::core::reactive::ISubscription> ZipSubscribe(const std::shared_ptr<S1>& a1Src,
    const std::shared_ptr<S2>& a2Src, const std::shared_ptr<S3>& a3Src, const std::shared_ptr<S4>& a4Src,
    const std::shared_ptr<S5>& a5Src, const std::shared_ptr<S6>& a6Src, const std::shared_ptr<S7>& a7Src,
    const std::shared_ptr<S8>& a8Src, const std::shared_ptr<S9>& a9Src,
    const std::shared_ptr<Fablet::core::reactive::ITracker>& tracker, F onEvent,
    Fablet::core::data::CallerData caller = std::source_location::current()) {
  return detail::ZipSubscribe(std::tie(a1Src, a2Src, a3Src, a4Src, a5Src, a6Src, a7Src, a8Src, a9Src), tracker,
      std::move(onEvent), caller, std::make_index_sequence<9>{});
}

// There is no tracker and no caller information here, unlike in ZipSubscribe: an unsubscribed
// derived value works by reading its sources, so creating one leaves no subscription for a tracker
// to end.
template <class S1, class S2, class S3, class S4, class S5, class S6, class S7, class S8, class S9, class S10,
    class F>
  requires std::invocable<F&, const detail::ValueOf<S1>&, const detail::ValueOf<S2>&, const detail::ValueOf<S3>&,
      const detail::ValueOf<S4>&, const detail::ValueOf<S5>&, const detail::ValueOf<S6>&, const detail::ValueOf<S7>&,
      const detail::ValueOf<S8>&, const detail::ValueOf<S9>&, const detail::ValueOf<S10>&>
auto Zip(const std::shared_ptr<S1>& a1Src, const std::shared_ptr<S2>& a2Src, const std::shared_ptr<S3>& a3Src,
    const std::shared_ptr<S4>& a4Src, const std::shared_ptr<S5>& a5Src, const std::shared_ptr<S6>& a6Src,
    const std::shared_ptr<S7>& a7Src, const std::shared_ptr<S8>& a8Src, const std::shared_ptr<S9>& a9Src,
    const std::shared_ptr<S10>& a10Src, F zipper) {
  return detail::Zip(std::tie(a1Src, a2Src, a3Src, a4Src, a5Src, a6Src, a7Src, a8Src, a9Src, a10Src),
      std::move(zipper));
}
// A constant such as RxValStatic may take one of the places. It supplies its value and causes no
// calls, so with nine constants and one changing source every call after the first comes from that
// one source.
template <class S1, class S2, class S3, class S4, class S5, class S6, class S7, class S8, class S9, class S10,
    class F>
  requires std::invocable<F&, const detail::ValueOf<S1>&, const detail::ValueOf<S2>&, const detail::ValueOf<S3>&,
      const detail::ValueOf<S4>&, const detail::ValueOf<S5>&, const detail::ValueOf<S6>&, const detail::ValueOf<S7>&,
      const detail::ValueOf<S8>&, const detail::ValueOf<S9>&, const detail::ValueOf<S10>&>
std::shared_ptr<Fablet::core::reactive::ISubscription> ZipSubscribe(const std::shared_ptr<S1>& a1Src,
    const std::shared_ptr<S2>& a2Src, const std::shared_ptr<S3>& a3Src, const std::shared_ptr<S4>& a4Src,
    const std::shared_ptr<S5>& a5Src, const std::shared_ptr<S6>& a6Src, const std::shared_ptr<S7>& a7Src,
    const std::shared_ptr<S8>& a8Src, const std::shared_ptr<S9>& a9Src, const std::shared_ptr<S10>& a10Src,
    const std::shared_ptr<Fablet::core::reactive::ITracker>& tracker, F onEvent,
    Fablet::core::data::CallerData caller = std::source_location::current()) {
  return detail::ZipSubscribe(std::tie(a1Src, a2Src, a3Src, a4Src, a5Src, a6Src, a7Src, a8Src, a9Src, a10Src),
      tracker, std::move(onEvent), caller, std::make_index_sequence<10>{});
}

// The zipper should depend on its arguments alone, because only the sources trigger a recompute.
// If it adds a captured offset of 10 to a source holding 1, the value is 11; changing the offset
// to 20 leaves a kept 11 in place until some source moves.
template <class S1, class S2, class S3, class S4, class S5, class S6, class S7, class S8, class S9, class S10,
    class S11, class F>
  requires std::invocable<F&, const detail::ValueOf<S1>&, const detail::ValueOf<S2>&, const detail::ValueOf<S3>&,
      const detail::ValueOf<S4>&, const detail::ValueOf<S5>&, const detail::ValueOf<S6>&, const detail::ValueOf<S7>&,
      const detail::ValueOf<S8>&, const detail::ValueOf<S9>&, const detail::ValueOf<S10>&,
      const detail::ValueOf<S11>&>
auto Zip(const std::shared_ptr<S1>& a1Src, const std::shared_ptr<S2>& a2Src, const std::shared_ptr<S3>& a3Src,
    const std::shared_ptr<S4>& a4Src, const std::shared_ptr<S5>& a5Src, const std::shared_ptr<S6>& a6Src,
    const std::shared_ptr<S7>& a7Src, const std::shared_ptr<S8>& a8Src, const std::shared_ptr<S9>& a9Src,
    const std::shared_ptr<S10>& a10Src, const std::shared_ptr<S11>& a11Src, F zipper) {
  return detail::Zip(std::tie(a1Src, a2Src, a3Src, a4Src, a5Src, a6Src, a7Src, a8Src, a9Src, a10Src, a11Src),
      std::move(zipper));
}
// The handler gets the values but no sign of which source changed. If each of the eleven sources
// changes once after subscribing, it runs twelve times in all, the first call included, and has to
// compare values itself to find the difference.
template <class S1, class S2, class S3, class S4, class S5, class S6, class S7, class S8, class S9, class S10,
    class S11, class F>
  requires std::invocable<F&, const detail::ValueOf<S1>&, const detail::ValueOf<S2>&, const detail::ValueOf<S3>&,
      const detail::ValueOf<S4>&, const detail::ValueOf<S5>&, const detail::ValueOf<S6>&, const detail::ValueOf<S7>&,
      const detail::ValueOf<S8>&, const detail::ValueOf<S9>&, const detail::ValueOf<S10>&,
      const detail::ValueOf<S11>&>
std::shared_ptr<Fablet::core::reactive::ISubscription> ZipSubscribe(const std::shared_ptr<S1>& a1Src,
    const std::shared_ptr<S2>& a2Src, const std::shared_ptr<S3>& a3Src, const std::shared_ptr<S4>& a4Src,
    const std::shared_ptr<S5>& a5Src, const std::shared_ptr<S6>& a6Src, const std::shared_ptr<S7>& a7Src,
    const std::shared_ptr<S8>& a8Src, const std::shared_ptr<S9>& a9Src, const std::shared_ptr<S10>& a10Src,
    const std::shared_ptr<S11>& a11Src, const std::shared_ptr<Fablet::core::reactive::ITracker>& tracker, F onEvent,
    Fablet::core::data::CallerData caller = std::source_location::current()) {
  return detail::ZipSubscribe(std::tie(a1Src, a2Src, a3Src, a4Src, a5Src, a6Src, a7Src, a8Src, a9Src, a10Src, a11Src),
      tracker, std::move(onEvent), caller, std::make_index_sequence<11>{});
}

// The constraint is written in terms of ValueOf and not of the source types, so the zipper works
// on plain values. It cannot reach a source's version or subscriber count through its arguments.
template <class S1, class S2, class S3, class S4, class S5, class S6, class S7, class S8, class S9, class S10,
    class S11, class S12, class F>
  requires std::invocable<F&, const detail::ValueOf<S1>&, const detail::ValueOf<S2>&, const detail::ValueOf<S3>&,
      const detail::ValueOf<S4>&, const detail::ValueOf<S5>&, const detail::ValueOf<S6>&, const detail::ValueOf<S7>&,
      const detail::ValueOf<S8>&, const detail::ValueOf<S9>&, const detail::ValueOf<S10>&,
      const detail::ValueOf<S11>&, const detail::ValueOf<S12>&>
auto Zip(const std::shared_ptr<S1>& a1Src, const std::shared_ptr<S2>& a2Src, const std::shared_ptr<S3>& a3Src,
    const std::shared_ptr<S4>& a4Src, const std::shared_ptr<S5>& a5Src, const std::shared_ptr<S6>& a6Src,
    const std::shared_ptr<S7>& a7Src, const std::shared_ptr<S8>& a8Src, const std::shared_ptr<S9>& a9Src,
    const std::shared_ptr<S10>& a10Src, const std::shared_ptr<S11>& a11Src, const std::shared_ptr<S12>& a12Src,
    F zipper) {
  // The tuple holds references to const pointers, as the parameters are const. The helper can copy
  // the twelve pointers but can neither move from the caller's nor reseat them.
  return detail::Zip(std::tie(a1Src, a2Src, a3Src, a4Src, a5Src, a6Src, a7Src, a8Src, a9Src, a10Src, a11Src, a12Src),
      std::move(zipper));
}
// The reactive interfaces live in Fablet::core::reactive and these functions in another namespace.
// Argument-dependent lookup on sources and tracker from there does not lead here, so such calls
// have to qualify the name or bring it in with a using declaration.
template <class S1, class S2, class S3, class S4, class S5, class S6, class S7, class S8, class S9, class S10,
    class S11, class S12, class F>
  requires std::invocable<F&, const detail::ValueOf<S1>&, const detail::ValueOf<S2>&, const detail::ValueOf<S3>&,
      const detail::ValueOf<S4>&, const detail::ValueOf<S5>&, const detail::ValueOf<S6>&, const detail::ValueOf<S7>&,
      const detail::ValueOf<S8>&, const detail::ValueOf<S9>&, const detail::ValueOf<S10>&,
      const detail::ValueOf<S11>&, const detail::ValueOf<S12>&>
std::shared_ptr<Fablet::core::reactive::ISubscription> ZipSubscribe(const std::shared_ptr<S1>& a1Src,
    const std::shared_ptr<S2>& a2Src, const std::shared_ptr<S3>& a3Src, const std::shared_ptr<S4>& a4Src,
    const std::shared_ptr<S5>& a5Src, const std::shared_ptr<S6>& a6Src, const std::shared_ptr<S7>& a7Src,
    const std::shared_ptr<S8>& a8Src, const std::shared_ptr<S9>& a9Src, const std::shared_ptr<S10>& a10Src,
    const std::shared_ptr<S11>& a11Src, const std::shared_ptr<S12>& a12Src,
    const std::shared_ptr<Fablet::core::reactive::ITracker>& tracker, F onEvent,
    Fablet::core::data::CallerData caller = std::source_location::current()) {
  return detail::ZipSubscribe(std::tie(a1Src, a2Src, a3Src, a4Src, a5Src, a6Src, a7Src, a8Src, a9Src, a10Src, a11Src,
      a12Src), tracker, std::move(onEvent), caller, std::make_index_sequence<12>{});
}

// Thirteen shows in four places: the source types, the constraint's terms, the parameters and the
// tuple. If the constraint lacked a term that the tuple has, a callable with too few parameters
// would pass the check at the call and fail to compile inside the helper.
template <class S1, class S2, class S3, class S4, class S5, class S6, class S7, class S8, class S9, class S10,
    class S11, class S12, class S13, class F>
  requires std::invocable<F&, const detail::ValueOf<S1>&, const detail::ValueOf<S2>&, const detail::ValueOf<S3>&,
      const detail::ValueOf<S4>&, const detail::ValueOf<S5>&, const detail::ValueOf<S6>&, const detail::ValueOf<S7>&,
      const detail::ValueOf<S8>&, const detail::ValueOf<S9>&, const detail::ValueOf<S10>&,
      const detail::ValueOf<S11>&, const detail::ValueOf<S12>&, const detail::ValueOf<S13>&>
auto Zip(const std::shared_ptr<S1>& a1Src, const std::shared_ptr<S2>& a2Src, const std::shared_ptr<S3>& a3Src,
    const std::shared_ptr<S4>& a4Src, const std::shared_ptr<S5>& a5Src, const std::shared_ptr<S6>& a6Src,
    const std::shared_ptr<S7>& a7Src, const std::shared_ptr<S8>& a8Src, const std::shared_ptr<S9>& a9Src,
    const std::shared_ptr<S10>& a10Src, const std::shared_ptr<S11>& a11Src, const std::shared_ptr<S12>& a12Src,
    const std::shared_ptr<S13>& a13Src, F zipper) {
  return detail::Zip(std::tie(a1Src, a2Src, a3Src, a4Src, a5Src, a6Src, a7Src, a8Src, a9Src, a10Src, a11Src, a12Src,
      a13Src), std::move(zipper));
}
// The default is a std::source_location that converts implicitly to CallerData, so a wrapper may
// pass on either type. It stands after the handler, which means that giving it explicitly does not
// disturb the order of the other arguments.
template <class S1, class S2, class S3, class S4, class S5, class S6, class S7, class S8, class S9, class S10,
    class S11, class S12, class S13, class F>
  requires std::invocable<F&, const detail::ValueOf<S1>&, const detail::ValueOf<S2>&, const detail::ValueOf<S3>&,
      const detail::ValueOf<S4>&, const detail::ValueOf<S5>&, const detail::ValueOf<S6>&, const detail::ValueOf<S7>&,
      const detail::ValueOf<S8>&, const detail::ValueOf<S9>&, const detail::ValueOf<S10>&,
      const detail::ValueOf<S11>&, const detail::ValueOf<S12>&, const detail::ValueOf<S13>&>
std::shared_ptr<Fablet::core::reactive::ISubscription> ZipSubscribe(const std::shared_ptr<S1>& a1Src,
    const std::shared_ptr<S2>& a2Src, const std::shared_ptr<S3>& a3Src, const std::shared_ptr<S4>& a4Src,
    const std::shared_ptr<S5>& a5Src, const std::shared_ptr<S6>& a6Src, const std::shared_ptr<S7>& a7Src,
    const std::shared_ptr<S8>& a8Src, const std::shared_ptr<S9>& a9Src, const std::shared_ptr<S10>& a10Src,
    const std::shared_ptr<S11>& a11Src, const std::shared_ptr<S12>& a12Src, const std::shared_ptr<S13>& a13Src,
    const std::shared_ptr<Fablet::core::reactive::ITracker>& tracker, F onEvent,
    Fablet::core::data::CallerData caller = std::source_location::current()) {
  return detail::ZipSubscribe(std::tie(a1Src, a2Src, a3Src, a4Src, a5Src, a6Src, a7Src, a8Src, a9Src, a10Src, a11Src,
      a12Src, a13Src), tracker, std::move(onEvent), caller, std::make_index_sequence<13>{});
}

// The zipper is called after Zip has returned, on later reads and source changes. Locals captured
// by reference would be gone by then, so its captures have to live as long as the derived value
// does.
template <class S1, class S2, class S3, class S4, class S5, class S6, class S7, class S8, class S9, class S10,
    class S11, class S12, class S13, class S14, class F>
  requires std::invocable<F&, const detail::ValueOf<S1>&, const detail::ValueOf<S2>&, const detail::ValueOf<S3>&,
      const detail::ValueOf<S4>&, const detail::ValueOf<S5>&, const detail::ValueOf<S6>&, const detail::ValueOf<S7>&,
      const detail::ValueOf<S8>&, const detail::ValueOf<S9>&, const detail::ValueOf<S10>&,
      const detail::ValueOf<S11>&, const detail::ValueOf<S12>&, const detail::ValueOf<S13>&,
      const detail::ValueOf<S14>&>
auto Zip(const std::shared_ptr<S1>& a1Src, const std::shared_ptr<S2>& a2Src, const std::shared_ptr<S3>& a3Src,
    const std::shared_ptr<S4>& a4Src, const std::shared_ptr<S5>& a5Src, const std::shared_ptr<S6>& a6Src,
    const std::shared_ptr<S7>& a7Src, const std::shared_ptr<S8>& a8Src, const std::shared_ptr<S9>& a9Src,
    const std::shared_ptr<S10>& a10Src, const std::shared_ptr<S11>& a11Src, const std::shared_ptr<S12>& a12Src,
    const std::shared_ptr<S13>& a13Src, const std::shared_ptr<S14>& a14Src, F zipper) {
  return detail::Zip(std::tie(a1Src, a2Src, a3Src, a4Src, a5Src, a6Src, a7Src, a8Src, a9Src, a10Src, a11Src, a12Src,
      a13Src, a14Src), std::move(zipper));
}
// Fourteen sources make sixteen arguments, or seventeen with the caller given. Sixteen is also the
// count of the thirteen-source form with an explicit caller; the tracker's place tells them apart,
// fifteenth here and fourteenth there.
template <class S1, class S2, class S3, class S4, class S5, class S6, class S7, class S8, class S9, class S10,
    class S11, class S12, class S13, class S14, class F>
  requires std::invocable<F&, const detail::ValueOf<S1>&, const detail::ValueOf<S2>&, const detail::ValueOf<S3>&,
      const detail::ValueOf<S4>&, const detail::ValueOf<S5>&, const detail::ValueOf<S6>&, const detail::ValueOf<S7>&,
      const detail::ValueOf<S8>&, const detail::ValueOf<S9>&, const detail::ValueOf<S10>&,
      const detail::ValueOf<S11>&, const detail::ValueOf<S12>&, const detail::ValueOf<S13>&,
      const detail::ValueOf<S14>&>
std::shared_ptr<Fablet::core::reactive::ISubscription> ZipSubscribe(const std::shared_ptr<S1>& a1Src,
    const std::shared_ptr<S2>& a2Src, const std::shared_ptr<S3>& a3Src, const std::shared_ptr<S4>& a4Src,
    const std::shared_ptr<S5>& a5Src, const std::shared_ptr<S6>& a6Src, const std::shared_ptr<S7>& a7Src,
    const std::shared_ptr<S8>& a8Src, const std::shared_ptr<S9>& a9Src, const std::shared_ptr<S10>& a10Src,
    const std::shared_ptr<S11>& a11Src, const std::shared_ptr<S12>& a12Src, const std::shared_ptr<S13>& a13Src,
    const std::shared_ptr<S14>& a14Src, const std::shared_ptr<Fablet::core::reactive::ITracker>& tracker, F onEvent,
    Fablet::core::data::CallerData caller = std::source_location::current()) {
  return detail::ZipSubscribe(std::tie(a1Src, a2Src, a3Src, a4Src, a5Src, a6Src, a7Src, a8Src, a9Src, a10Src, a11Src,
      a12Src, a13Src, a14Src), tracker, std::move(onEvent), caller, std::make_index_sequence<14>{});
}

// This is the largest arity; a sixteenth source finds no overload. As Zip yields a reactive value,
// a larger set can be built in steps: eighteen sources as one Zip of fifteen and one of three,
// whose results go to the two-source form. Each inner zipper then has to return what the outer one
// needs, such as a tuple of its values.
template <class S1, class S2, class S3, class S4, class S5, class S6, class S7, class S8, class S9, class S10,
    class S11, class S12, class S13, class S14, class S15, class F>
  requires std::invocable<F&, const detail::ValueOf<S1>&, const detail::ValueOf<S2>&, const detail::ValueOf<S3>&,
      const detail::ValueOf<S4>&, const detail::ValueOf<S5>&, const detail::ValueOf<S6>&, const detail::ValueOf<S7>&,
      const detail::ValueOf<S8>&, const detail::ValueOf<S9>&, const detail::ValueOf<S10>&,
      const detail::ValueOf<S11>&, const detail::ValueOf<S12>&, const detail::ValueOf<S13>&,
      const detail::ValueOf<S14>&, const detail::ValueOf<S15>&>
auto Zip(const std::shared_ptr<S1>& a1Src, const std::shared_ptr<S2>& a2Src, const std::shared_ptr<S3>& a3Src,
    const std::shared_ptr<S4>& a4Src, const std::shared_ptr<S5>& a5Src, const std::shared_ptr<S6>& a6Src,
    const std::shared_ptr<S7>& a7Src, const std::shared_ptr<S8>& a8Src, const std::shared_ptr<S9>& a9Src,
    const std::shared_ptr<S10>& a10Src, const std::shared_ptr<S11>& a11Src, const std::shared_ptr<S12>& a12Src,
    const std::shared_ptr<S13>& a13Src, const std::shared_ptr<S14>& a14Src, const std::shared_ptr<S15>& a15Src,
    F zipper) {
  return detail::Zip(std::tie(a1Src, a2Src, a3Src, a4Src, a5Src, a6Src, a7Src, a8Src, a9Src, a10Src, a11Src, a12Src,
      a13Src, a14Src, a15Src), std::move(zipper));
}
// Splitting a larger set over two ZipSubscribe calls is not the same as one subscription: each
// handler sees the values of its own group only. Where one handler needs them all, the groups have
// to be derived with Zip first and the results subscribed together.
template <class S1, class S2, class S3, class S4, class S5, class S6, class S7, class S8, class S9, class S10,
    class S11, class S12, class S13, class S14, class S15, class F>
  requires std::invocable<F&, const detail::ValueOf<S1>&, const detail::ValueOf<S2>&, const detail::ValueOf<S3>&,
      const detail::ValueOf<S4>&, const detail::ValueOf<S5>&, const detail::ValueOf<S6>&, const detail::ValueOf<S7>&,
      const detail::ValueOf<S8>&, const detail::ValueOf<S9>&, const detail::ValueOf<S10>&,
      const detail::ValueOf<S11>&, const detail::ValueOf<S12>&, const detail::ValueOf<S13>&,
      const detail::ValueOf<S14>&, const detail::ValueOf<S15>&>
std::shared_ptr<Fablet::core::reactive::ISubscription> ZipSubscribe(const std::shared_ptr<S1>& a1Src,
    const std::shared_ptr<S2>& a2Src, const std::shared_ptr<S3>& a3Src, const std::shared_ptr<S4>& a4Src,
    const std::shared_ptr<S5>& a5Src, const std::shared_ptr<S6>& a6Src, const std::shared_ptr<S7>& a7Src,
    const std::shared_ptr<S8>& a8Src, const std::shared_ptr<S9>& a9Src, const std::shared_ptr<S10>& a10Src,
    const std::shared_ptr<S11>& a11Src, const std::shared_ptr<S12>& a12Src, const std::shared_ptr<S13>& a13Src,
    const std::shared_ptr<S14>& a14Src, const std::shared_ptr<S15>& a15Src,
    const std::shared_ptr<Fablet::core::reactive::ITracker>& tracker, F onEvent,
    Fablet::core::data::CallerData caller = std::source_location::current()) {
  // The sequence runs from 0 to 14, with a15Src at position 14. The order in which these arguments
  // are evaluated does not matter: std::move is only a cast, and the tuple refers to objects other
  // than onEvent.
  return detail::ZipSubscribe(std::tie(a1Src, a2Src, a3Src, a4Src, a5Src, a6Src, a7Src, a8Src, a9Src, a10Src, a11Src,
      a12Src, a13Src, a14Src, a15Src), tracker, std::move(onEvent), caller, std::make_index_sequence<15>{});
}

}  // namespace Corvid::Functional::Reactive::RxValOps
