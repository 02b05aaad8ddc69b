/*
 * Reads and writes the image's whole colour through its accessors, so a write also replaces the
 * alpha.
 */
#include "External/Services/Utils/Runtime/FunTween/serialization/tweeners/ImageColor.hpp"

namespace Fablet::engine::Tween::fun_tween::serialization::tweeners {

Engine::Color ImageColor::get() const { return _target->color(); }

void ImageColor::set(const Engine::Color& value) { _target->set_color(value); }

}  // namespace Fablet::engine::Tween::fun_tween::serialization::tweeners
