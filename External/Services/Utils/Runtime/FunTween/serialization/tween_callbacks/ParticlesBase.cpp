/*
 * Runs the derived class's action on the listed emitters in order, and reports the first one as
 * the target.
 */
#include "External/Services/Utils/Runtime/FunTween/serialization/tween_callbacks/ParticlesBase.hpp"

#include <algorithm>

namespace Fablet::engine::Tween::fun_tween::serialization::tween_callbacks {

void ParticlesBase::invoke() {
  // Calls the overload for a single emitter. A dead entry throws midway: with the second of three
  // missing, the first has already been acted on and the third is not reached.
  for (const auto& emitter : _particles) invoke(*emitter);
}

bool ParticlesBase::isValid() const {
  // The empty test is needed because all_of is true for an empty list.
  return !_particles.empty() && std::ranges::all_of(_particles, [](const auto& e) { return e.alive(); });
}

Engine::Handle<Engine::Object> ParticlesBase::getTarget() const {
  return _particles.empty() ? Engine::Handle<Engine::Object>() : Engine::Handle<Engine::Object>(_particles.front());
}

void ParticlesBase::VisitFields(Engine::FieldVisitor& v) {
  CallbackBase::VisitFields(v);
  v("_particles", _particles);
}

}  // namespace Fablet::engine::Tween::fun_tween::serialization::tween_callbacks
