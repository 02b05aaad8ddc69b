#pragma once
#include "External/Services/Utils/Runtime/Functional/Reactive/IRef.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/IRxVal.hpp"

namespace Fablet::core::reactive {

// A settable reactive value: a write that the comparer calls a change stores the value, moves the
// version by one and notifies the subscribers; any other write does nothing.
template <class A>
class IRxRef : public virtual IRxVal<A>, public virtual IRef<A> {};

}  // namespace Fablet::core::reactive
