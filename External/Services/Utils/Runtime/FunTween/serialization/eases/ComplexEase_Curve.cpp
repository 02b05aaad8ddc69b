/*
 * Builds a new ease from the stored curve on each call, so a later edit of _curve reaches a
 * caching owner only once that owner is invalidated.
 */
#include "External/Services/Utils/Runtime/FunTween/serialization/eases/ComplexEase_Curve.hpp"

#include "External/Services/Utils/Runtime/FunTween/serialization/eases/CurveEase.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/data/MathsFields.hpp"

namespace Fablet::engine::Tween::fun_tween::serialization::eases {

Ease ComplexEase_Curve::ease() const { return CurveEase(_curve); }

void ComplexEase_Curve::VisitFields(Engine::FieldVisitor& v) { v("_curve", _curve); }

}  // namespace Fablet::engine::Tween::fun_tween::serialization::eases
