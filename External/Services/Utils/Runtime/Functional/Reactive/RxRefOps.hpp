#pragma once
#include <memory>

#include "External/Services/Utils/Runtime/Functional/Reactive/IRxRef.hpp"
#include "support/ElementOf.hpp"

// The static class `RxRefOps`.
namespace Fablet::core::reactive::RxRefOps {

// The same object seen as a read-only reactive value.
template <class Src, class A = Support::ElementOf<IRxRef, Src>>
std::shared_ptr<IRxVal<A>> AsVal(const std::shared_ptr<Src>& rx) {
  return rx;
}

}  // namespace Fablet::core::reactive::RxRefOps
