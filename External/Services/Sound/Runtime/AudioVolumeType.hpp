#pragma once
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "support/EnumTraits.hpp"

namespace Tamo::Services::Sound {

// The three volume factors of a controller; the source's volume is their product (with pause/stop).
enum class AudioVolumeType : int32_t { Clip = 0, Master = 1, Distance = 2 };

}  // namespace Tamo::Services::Sound

template <>
struct Support::EnumTraits<Tamo::Services::Sound::AudioVolumeType> {
  using E = Tamo::Services::Sound::AudioVolumeType;
  static constexpr std::string_view fullName = "Tamo.Services.Sound.AudioVolumeType";
  static constexpr std::array<std::pair<E, std::string_view>, 3> members{
      {{E::Clip, "Clip"}, {E::Master, "Master"}, {E::Distance, "Distance"}}};
};
