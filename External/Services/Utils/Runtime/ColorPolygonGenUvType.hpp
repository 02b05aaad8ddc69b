/*
 * Defines the choice of coordinate plane for generated texture coordinates, and gives each choice
 * its text name through the enum traits.
 */
#pragma once
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "support/EnumTraits.hpp"

namespace Quillon::Services::Utils {

// Which two position components a colour polygon's generated texture coordinates take.
enum class ColorPolygonGenUvType : int32_t { XY = 0, XZ = 1, YZ = 2 };

}  // namespace Quillon::Services::Utils

template <>
struct Support::EnumTraits<Quillon::Services::Utils::ColorPolygonGenUvType> {
  using E = Quillon::Services::Utils::ColorPolygonGenUvType;
  static constexpr std::string_view fullName = "Quillon.Services.Utils.ColorPolygonGenUvType";
  // The size is fixed at 3, so a new enumerator needs a larger size and its own pair here.
  static constexpr std::array<std::pair<E, std::string_view>, 3> members{{
      {E::XY, "XY"},
      {E::XZ, "XZ"},
      {E::YZ, "YZ"},
  }};
};
