#pragma once
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "support/EnumTraits.hpp"

// The depth layer of an ordered object: each step brings it 5 depth units nearer the camera.
enum class ZLayer : int32_t { Idle = 0, Selected = 1, ForeGround = 2 };

template <>
struct Support::EnumTraits<ZLayer> {
  static constexpr std::string_view fullName = "ZLayer";
  static constexpr std::array<std::pair<ZLayer, std::string_view>, 3> members{{
      {ZLayer::Idle, "Idle"},
      {ZLayer::Selected, "Selected"},
      {ZLayer::ForeGround, "ForeGround"},
  }};
};
