/*
 * Names the two video sources and pairs each with its text for code that uses EnumTraits.
 */
#pragma once
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "support/EnumTraits.hpp"

namespace Engine {

// Where a VideoPlayer takes its video from.
enum class VideoSource : int32_t { VideoClip = 0, Url = 1 };

}  // namespace Engine

template <>
struct Support::EnumTraits<Engine::VideoSource> {
  static constexpr std::string_view fullName = "Engine.VideoSource";
  // A new enum value needs its own pair here and a larger array size.
  static constexpr std::array<std::pair<Engine::VideoSource, std::string_view>, 2> members{{
      {Engine::VideoSource::VideoClip, "VideoClip"},
      {Engine::VideoSource::Url, "Url"},
  }};
};
