/*
 * Tells interstitial from rewarded ads; the start-up code switches on it to pick the factory for a
 * unit, and AdInstance prints its name in log lines.
 */
#pragma once
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "support/EnumTraits.hpp"

namespace Quillon::Services::Ads {

// The two ad formats.
enum class AdType : int32_t { Interstitial = 0, Rewarded = 1 };

}  // namespace Quillon::Services::Ads

template <>
struct Support::EnumTraits<Quillon::Services::Ads::AdType> {
  using E = Quillon::Services::Ads::AdType;
  static constexpr std::string_view fullName = "Quillon.Services.Ads.AdType";
  static constexpr std::array<std::pair<E, std::string_view>, 2> members{
      {{E::Interstitial, "Interstitial"}, {E::Rewarded, "Rewarded"}}};
};
