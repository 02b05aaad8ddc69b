/*
 * Binds the stored float tweener to an audio source by supplying only the read and the write of
 * its volume; everything else comes from the base template.
 */
#pragma once
#include <string_view>

#include "External/Services/Utils/Runtime/FunTween/serialization/tweeners/SerializedTweenerFloat.hpp"
#include "engine/audio/AudioSource.hpp"

namespace Fablet::engine::Tween::fun_tween::serialization::tweeners {

// Tweens a sound source's volume.
class SoundSourceVolume final : public SerializedTweenerFloat<Engine::AudioSource> {
 public:
  static constexpr std::string_view typeName = "SoundSourceVolume";

  float get() const override;
  void set(const float& value) override;
};

}  // namespace Fablet::engine::Tween::fun_tween::serialization::tweeners
