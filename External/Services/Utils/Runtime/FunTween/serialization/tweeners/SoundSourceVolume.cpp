/*
 * Reads and writes the volume straight on the target audio source, so the target must be alive at
 * each call.
 */
#include "External/Services/Utils/Runtime/FunTween/serialization/tweeners/SoundSourceVolume.hpp"

namespace Fablet::engine::Tween::fun_tween::serialization::tweeners {

float SoundSourceVolume::get() const { return _target->volume; }

void SoundSourceVolume::set(const float& value) { _target->volume = value; }

}  // namespace Fablet::engine::Tween::fun_tween::serialization::tweeners
