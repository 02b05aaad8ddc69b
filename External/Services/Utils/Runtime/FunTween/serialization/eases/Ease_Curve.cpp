/*
 * Stores a curve and supplies createEase to the caching base; as the built ease holds a copy, an
 * edit of _curve shows only after invalidate.
 */
#include "External/Services/Utils/Runtime/FunTween/serialization/eases/Ease_Curve.hpp"

#include "External/Services/Utils/Runtime/FunTween/serialization/eases/CurveEase.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/data/MathsFields.hpp"

namespace Fablet::engine::Tween::fun_tween::serialization::eases {

void Ease_Curve::VisitFields(Engine::FieldVisitor& v) { v("_curve", _curve); }

Ease Ease_Curve::createEase() const { return CurveEase(_curve); }

}  // namespace Fablet::engine::Tween::fun_tween::serialization::eases
