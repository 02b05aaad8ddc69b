/*
 * Reads and writes the colour through the target sprite renderer's accessors, so the target must
 * be alive at each call.
 */
#include "External/Services/Utils/Runtime/FunTween/serialization/tweeners/SpriteViewColor.hpp"

namespace Fablet::engine::Tween::fun_tween::serialization::tweeners {

Engine::Color SpriteViewColor::get() const { return _target->color(); }

void SpriteViewColor::set(const Engine::Color& value) { _target->set_color(value); }

}  // namespace Fablet::engine::Tween::fun_tween::serialization::tweeners
