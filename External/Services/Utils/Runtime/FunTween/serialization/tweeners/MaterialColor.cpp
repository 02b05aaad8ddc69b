/*
 * Reads and writes the material's colour through its accessors, so objects drawn with that same
 * material object change together.
 */
#include "External/Services/Utils/Runtime/FunTween/serialization/tweeners/MaterialColor.hpp"

namespace Fablet::engine::Tween::fun_tween::serialization::tweeners {

Engine::Color MaterialColor::get() const { return _target->color(); }

void MaterialColor::set(const Engine::Color& value) { _target->set_color(value); }

}  // namespace Fablet::engine::Tween::fun_tween::serialization::tweeners
