/*
 * Defines the link choices with their numbers and texts. A new choice needs an entry in the
 * members array, whose size is fixed at 3, and a case in LinkAction in GrownUps.cpp.
 */
#pragma once
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "support/EnumTraits.hpp"

// Which page a social button of the grown-ups content opens.
enum class SocialButtonLink : int32_t { Facebook = 0, Website = 1, Instagram = 2 };

template <>
struct Support::EnumTraits<SocialButtonLink> {
  using E = SocialButtonLink;
  static constexpr std::string_view fullName = "SocialButtonLink";
  static constexpr std::array<std::pair<E, std::string_view>, 3> members{
      {{E::Facebook, "Facebook"}, {E::Website, "Website"}, {E::Instagram, "Instagram"}}};
};
