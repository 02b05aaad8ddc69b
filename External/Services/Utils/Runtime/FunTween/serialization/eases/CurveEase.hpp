#pragma once

#include "External/Services/Utils/Runtime/FunTween/Ease.hpp"
#include "engine/maths/AnimationCurve.hpp"

namespace Fablet::engine::Tween::fun_tween::serialization::eases {

// An ease that evaluates its own copy of the curve at the progress.
Ease CurveEase(const Engine::AnimationCurve& curve);

}  // namespace Fablet::engine::Tween::fun_tween::serialization::eases
