#pragma once
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "support/EnumTraits.hpp"

namespace Tamo::Services::Sound {

// The category of the sound service's own table of named sounds.
enum class NullSounds : int32_t { Null = 0 };

}  // namespace Tamo::Services::Sound

template <>
struct Support::EnumTraits<Tamo::Services::Sound::NullSounds> {
  using E = Tamo::Services::Sound::NullSounds;
  static constexpr std::string_view fullName = "Tamo.Services.Sound.NullSounds";
  static constexpr std::array<std::pair<E, std::string_view>, 1> members{{{E::Null, "Null"}}};
};
