/*
 * Supplies the fallback for an absent complex ease; both stored ease classes cache it, so they log
 * again only after an invalidate.
 */
#include "External/Services/Utils/Runtime/FunTween/serialization/eases/MissingComplexEase.hpp"

#include "External/Services/Utils/Runtime/FunTween/Eases.hpp"
#include "External/Services/Utils/Runtime/Log.hpp"

namespace Fablet::engine::Tween::fun_tween::serialization::eases::detail {

Ease MissingComplexEase() {
  Log::Error("Complex ease is not set, using linear.");
  return Eases::linear;
}

}  // namespace Fablet::engine::Tween::fun_tween::serialization::eases::detail
