/*
 * Names the four outcomes of an interstitial show and gives Support the text of each;
 * InterstitialAdsProvider counts Shown and Error against its caps, the other two not.
 */
#pragma once
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "support/EnumTraits.hpp"

namespace Quillon::Services::Ads {

// How an interstitial show through the ads manager ended.
enum class InterstitialAdShowResult : int32_t { Shown = 0, Error = 1, NoAd = 2, NotInitialized = 3 };

}  // namespace Quillon::Services::Ads

template <>
struct Support::EnumTraits<Quillon::Services::Ads::InterstitialAdShowResult> {
  using E = Quillon::Services::Ads::InterstitialAdShowResult;
  static constexpr std::string_view fullName = "Quillon.Services.Ads.InterstitialAdShowResult";
  // A new enumerator needs a pair here and a larger array size.
  static constexpr std::array<std::pair<E, std::string_view>, 4> members{
      {{E::Shown, "Shown"}, {E::Error, "Error"}, {E::NoAd, "NoAd"}, {E::NotInitialized, "NotInitialized"}}};
};
