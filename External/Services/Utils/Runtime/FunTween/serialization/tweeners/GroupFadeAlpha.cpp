/*
 * Reads and writes the group's alpha field directly, passing the number on as given with no
 * clamping here.
 */
#include "External/Services/Utils/Runtime/FunTween/serialization/tweeners/GroupFadeAlpha.hpp"

namespace Fablet::engine::Tween::fun_tween::serialization::tweeners {

float GroupFadeAlpha::get() const { return _target->alpha; }

void GroupFadeAlpha::set(const float& value) { _target->alpha = value; }

}  // namespace Fablet::engine::Tween::fun_tween::serialization::tweeners
