/*
 * Passes the tweened float straight to the target's fill amount and back, with no clamping or
 * rounding here.
 */
#include "External/Services/Utils/Runtime/FunTween/serialization/ImageFillAmount.hpp"

namespace Fablet::engine::Tween::fun_tween::serialization::tweeners {

float ImageFillAmount::get() const { return _target->fillAmount(); }

void ImageFillAmount::set(const float& value) { _target->set_fillAmount(value); }

}  // namespace Fablet::engine::Tween::fun_tween::serialization::tweeners
