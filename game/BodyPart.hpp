/*
 * Names the garment parts and pairs each value with its text; a new enumerator also needs a pair
 * in the table and a larger array size.
 */
#pragma once
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "support/EnumTraits.hpp"

// Which part of a character a garment dresses.
enum class BodyPart : int32_t { Upper = 0, Lower = 1, Full = 2 };

template <>
struct Support::EnumTraits<BodyPart> {
  static constexpr std::string_view fullName = "BodyPart";
  static constexpr std::array<std::pair<BodyPart, std::string_view>, 3> members{{
      {BodyPart::Upper, "Upper"},
      {BodyPart::Lower, "Lower"},
      {BodyPart::Full, "Full"},
  }};
};
