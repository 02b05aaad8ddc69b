/*
 * Passes the whole stored timeline as one nested field; its cached runtime timeline is not among
 * the visited fields.
 */
#include "External/Services/Utils/Runtime/FunTween/serialization/sequences/FunTweenTimeline.hpp"

#include "engine/data/FieldVisitor.hpp"

namespace Fablet::engine::Tween::fun_tween::serialization::sequences {

void FunTweenTimeline::VisitFields(Engine::FieldVisitor& v) { v("_timeline", _timeline); }

}  // namespace Fablet::engine::Tween::fun_tween::serialization::sequences
