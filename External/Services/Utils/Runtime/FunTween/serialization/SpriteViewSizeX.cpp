/*
 * Reads and writes just the x of the target's size; set starts from the current size, so y keeps
 * its value.
 */
#include "External/Services/Utils/Runtime/FunTween/serialization/SpriteViewSizeX.hpp"

namespace Fablet::engine::Tween::fun_tween::serialization::tweeners {

float SpriteViewSizeX::get() const { return _target->size().x; }

void SpriteViewSizeX::set(const float& value) {
  auto v = _target->size();
  v.x = value;
  _target->set_size(v);
}

}  // namespace Fablet::engine::Tween::fun_tween::serialization::tweeners
