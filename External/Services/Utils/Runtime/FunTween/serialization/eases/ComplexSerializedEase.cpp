/*
 * Fills an empty cache through the subclass's createEase and returns a reference into it, which
 * must not be used after invalidate.
 */
#include "External/Services/Utils/Runtime/FunTween/serialization/eases/ComplexSerializedEase.hpp"

namespace Fablet::engine::Tween::fun_tween::serialization::eases {

const Ease& ComplexSerializedEase::ease() {
  if (!_ease) _ease = createEase();
  return *_ease;
}

}  // namespace Fablet::engine::Tween::fun_tween::serialization::eases
