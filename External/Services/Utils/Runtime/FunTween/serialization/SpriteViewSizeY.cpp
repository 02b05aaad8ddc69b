/*
 * Reads and writes just the y of the target's size; set changes a copy of the current size, so x
 * keeps its value.
 */
#include "External/Services/Utils/Runtime/FunTween/serialization/SpriteViewSizeY.hpp"

namespace Fablet::engine::Tween::fun_tween::serialization::tweeners {

float SpriteViewSizeY::get() const { return _target->size().y; }

void SpriteViewSizeY::set(const float& value) {
  auto v = _target->size();
  v.y = value;
  _target->set_size(v);
}

}  // namespace Fablet::engine::Tween::fun_tween::serialization::tweeners
