/*
 * Numbers the places where an item can be worn and pairs each number with its text name.
 */
#pragma once
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "support/EnumTraits.hpp"

// Which character trigger accepts which mountable item; stored by number in the templates.
enum class MountType : int32_t {
  // Since templates store the number, changing or reusing a value here would turn existing items
  // into another kind.
  Hat = 0,
  Glasses = 1,
  Beard = 2,
  Shoes = 3,
  Necklace = 4,
  RightHand = 5,
  LeftHand = 6,
  BothHands = 7,
  Instrument = 8,
  Body = 9,
};

template <>
struct Support::EnumTraits<MountType> {
  static constexpr std::string_view fullName = "MountType";
  // The size is written out: an eleventh pair without raising it does not compile, and a missing
  // pair leaves an entry with an empty name.
  static constexpr std::array<std::pair<MountType, std::string_view>, 10> members{{
      {MountType::Hat, "Hat"},
      {MountType::Glasses, "Glasses"},
      {MountType::Beard, "Beard"},
      {MountType::Shoes, "Shoes"},
      {MountType::Necklace, "Necklace"},
      {MountType::RightHand, "RightHand"},
      {MountType::LeftHand, "LeftHand"},
      {MountType::BothHands, "BothHands"},
      {MountType::Instrument, "Instrument"},
      {MountType::Body, "Body"},
  }};
};
