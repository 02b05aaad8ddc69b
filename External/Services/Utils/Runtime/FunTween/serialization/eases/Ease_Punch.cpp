/*
 * Gives the punch ease its component form, with the label and the ease made by shared helpers and
 * the ease cached by the base.
 */
#include "External/Services/Utils/Runtime/FunTween/serialization/eases/Ease_Punch.hpp"

#include "External/Services/Utils/Runtime/FunTween/serialization/eases/StoredPunchEase.hpp"
#include "engine/data/FieldVisitor.hpp"

namespace Fablet::engine::Tween::fun_tween::serialization::eases {

std::string Ease_Punch::easeName() const { return detail::PunchEaseName(_vibrato, _elasticity); }

void Ease_Punch::VisitFields(Engine::FieldVisitor& v) {
  v("_vibrato", _vibrato);
  v("_elasticity", _elasticity);
}

// The bound on vibrato applies to the built ease only; _vibrato keeps its stored value.
Ease Ease_Punch::createEase() const { return detail::StoredPunchEase(_vibrato, _elasticity); }

}  // namespace Fablet::engine::Tween::fun_tween::serialization::eases
