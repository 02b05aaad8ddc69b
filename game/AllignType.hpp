#pragma once
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "support/EnumTraits.hpp"

// Which of the camera's coordinates a CameraAlign follows. Stored by number.
enum class AllignType : int32_t { All = 0, X = 1, Y = 2 };

template <>
struct Support::EnumTraits<AllignType> {
  static constexpr std::string_view fullName = "AllignType";
  static constexpr std::array<std::pair<AllignType, std::string_view>, 3> members{{
      {AllignType::All, "All"},
      {AllignType::X, "X"},
      {AllignType::Y, "Y"},
  }};
};
