/*
 * Defines the rebuild choices of a mesh object and the names by which the enum support knows them.
 */
#pragma once
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "support/EnumTraits.hpp"

namespace Quillon::Services::Utils {

// What a mesh object's run-time refresh rebuilds.
enum class AutoRebuildType : int32_t { NoAuto = 0, InputVertexPositionsUpdate = 1, ColorUpdate = 2 };

}  // namespace Quillon::Services::Utils

template <>
struct Support::EnumTraits<Quillon::Services::Utils::AutoRebuildType> {
  using E = Quillon::Services::Utils::AutoRebuildType;
  static constexpr std::string_view fullName = "Quillon.Services.Utils.AutoRebuildType";
  // The array size is written out, so a new enumerator needs its own pair here and a larger count.
  static constexpr std::array<std::pair<E, std::string_view>, 3> members{{
      {E::NoAuto, "NoAuto"},
      {E::InputVertexPositionsUpdate, "InputVertexPositionsUpdate"},
      {E::ColorUpdate, "ColorUpdate"},
  }};
};
