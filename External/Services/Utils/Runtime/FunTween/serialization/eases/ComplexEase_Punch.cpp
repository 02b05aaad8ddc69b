/*
 * Turns the stored punch parameters into a label and an ease through the helpers that Ease_Punch
 * uses too, so both kinds behave alike.
 */
#include "External/Services/Utils/Runtime/FunTween/serialization/eases/ComplexEase_Punch.hpp"

#include "External/Services/Utils/Runtime/FunTween/serialization/eases/StoredPunchEase.hpp"
#include "engine/data/FieldVisitor.hpp"

namespace Fablet::engine::Tween::fun_tween::serialization::eases {

// Shows the stored vibrato even above the bound: 5000 reads "Punch(v: 5000, e: 1)" while the ease
// gets 1000.
std::string ComplexEase_Punch::easeName() const { return detail::PunchEaseName(_vibrato, _elasticity); }

Ease ComplexEase_Punch::ease() const { return detail::StoredPunchEase(_vibrato, _elasticity); }

void ComplexEase_Punch::VisitFields(Engine::FieldVisitor& v) {
  v("_vibrato", _vibrato);
  v("_elasticity", _elasticity);
}

}  // namespace Fablet::engine::Tween::fun_tween::serialization::eases
