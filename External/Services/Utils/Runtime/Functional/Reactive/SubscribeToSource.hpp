#pragma once
#include <functional>
#include <memory>

#include "External/Services/Utils/Runtime/Functional/Reactive/ISubscription.hpp"

namespace Fablet::core::reactive {

// The upstream of a derived stream: subscribes onEvent to some source so that every upstream event
// calls it, and returns the handle that ends exactly that upstream subscription. A stream calls it
// each time it gains a first subscriber, so per-subscription state belongs inside the call.
template <class A>
using SubscribeToSource = std::function<std::shared_ptr<ISubscription>(const std::function<void(const A&)>& onEvent)>;

}  // namespace Fablet::core::reactive
