/*
 * Visits the child switch after the inherited direction and emitter list, which the base call
 * covers.
 */
#include "External/Services/Utils/Runtime/FunTween/serialization/tween_callbacks/ParticlesPlay.hpp"

namespace Fablet::engine::Tween::fun_tween::serialization::tween_callbacks {

void ParticlesPlay::VisitFields(Engine::FieldVisitor& v) {
  ParticlesBase::VisitFields(v);
  v("_withChildren", _withChildren);
}

}  // namespace Fablet::engine::Tween::fun_tween::serialization::tween_callbacks
