/*
 * Defines the page kinds and their text names for code that works through Support::EnumTraits.
 */
#pragma once
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "support/EnumTraits.hpp"

// The kinds of information page the page-popup controller shows.
enum class SubscriptionPagePopupType : int32_t { None = 0, ToS = 1, FAQ = 2, PrivacyPolicy = 3 };

template <>
struct Support::EnumTraits<SubscriptionPagePopupType> {
  using E = SubscriptionPagePopupType;
  static constexpr std::string_view fullName = "SubscriptionPagePopupType";
  // The size is explicit: a fifth pair needs 5 here, while a size without its pair leaves an
  // empty-named None.
  static constexpr std::array<std::pair<E, std::string_view>, 4> members{
      {{E::None, "None"}, {E::ToS, "ToS"}, {E::FAQ, "FAQ"}, {E::PrivacyPolicy, "PrivacyPolicy"}}};
};
