/*
 * Visits the two stop settings after the inherited direction and emitter list, which the base call
 * covers.
 */
#include "External/Services/Utils/Runtime/FunTween/serialization/tween_callbacks/ParticlesStop.hpp"

namespace Fablet::engine::Tween::fun_tween::serialization::tween_callbacks {

void ParticlesStop::VisitFields(Engine::FieldVisitor& v) {
  ParticlesBase::VisitFields(v);
  v("_withChildren", _withChildren);
  v("_stopBehavior", _stopBehavior);
}

}  // namespace Fablet::engine::Tween::fun_tween::serialization::tween_callbacks
