/*
 * Joins the observing and the pushing side of an event stream in one interface.
 */
#pragma once
#include "External/Services/Utils/Runtime/Functional/Reactive/IObserver.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/IRxObservable2.hpp"

namespace Fablet::core::reactive {

template <class A = void>
class ISubject;

// A stream that anybody may push into.
template <>
class ISubject<void> : public virtual IRxObservable2<> {};

// Virtual inheritance leaves a single IRxObservable2<> base, although two paths lead to it.
template <class A>
class ISubject : public ISubject<>, public virtual IRxObservable2<A>, public IObserver<A> {};

}  // namespace Fablet::core::reactive
