/*
 * Reads and writes the graphic's whole colour through its accessors, so a write replaces alpha
 * along with red, green and blue.
 */
#include "External/Services/Utils/Runtime/FunTween/serialization/tweeners/GraphicColor.hpp"

namespace Fablet::engine::Tween::fun_tween::serialization::tweeners {

Engine::Color GraphicColor::get() const { return _target->color(); }

void GraphicColor::set(const Engine::Color& value) { _target->set_color(value); }

}  // namespace Fablet::engine::Tween::fun_tween::serialization::tweeners
