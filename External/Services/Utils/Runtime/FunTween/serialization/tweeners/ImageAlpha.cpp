/*
 * Tweens transparency through the image's colour, which is read and written only as a whole.
 */
#include "External/Services/Utils/Runtime/FunTween/serialization/tweeners/ImageAlpha.hpp"

namespace Fablet::engine::Tween::fun_tween::serialization::tweeners {

float ImageAlpha::get() const { return _target->color().a; }

void ImageAlpha::set(const float& value) {
  // Starting from the current colour keeps red, green and blue.
  auto v = _target->color();
  v.a = value;
  _target->set_color(v);
}

}  // namespace Fablet::engine::Tween::fun_tween::serialization::tweeners
