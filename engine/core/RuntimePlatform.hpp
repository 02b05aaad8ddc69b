#pragma once
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "support/EnumTraits.hpp"

namespace Engine {

// The platform the program reports. The headless engine runs as a Linux player; tests of the
// system's device branches set Android.
enum class RuntimePlatform : int32_t { LinuxPlayer = 0, Android = 1 };

}  // namespace Engine

template <>
struct Support::EnumTraits<Engine::RuntimePlatform> {
  static constexpr std::string_view fullName = "Engine.RuntimePlatform";
  static constexpr std::array<std::pair<Engine::RuntimePlatform, std::string_view>, 2> members{
      {{Engine::RuntimePlatform::LinuxPlayer, "LinuxPlayer"}, {Engine::RuntimePlatform::Android, "Android"}}};
};
