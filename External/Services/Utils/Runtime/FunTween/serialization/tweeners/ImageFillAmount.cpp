/*
 * Reads and writes the image's fill amount through its accessors, handing the number on with no
 * range check here.
 */
#include "External/Services/Utils/Runtime/FunTween/serialization/tweeners/ImageFillAmount.hpp"

namespace Fablet::engine::Tween::fun_tween::serialization::tweeners {

float ImageFillAmount::get() const { return _target->fillAmount(); }

void ImageFillAmount::set(const float& value) { _target->set_fillAmount(value); }

}  // namespace Fablet::engine::Tween::fun_tween::serialization::tweeners
