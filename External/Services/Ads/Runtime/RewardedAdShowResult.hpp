/*
 * Lists the five ways a rewarded show can end and gives Support a text for each. Unlike the
 * interstitial outcomes, a completed show splits in two, by whether the reward was reached.
 */
#pragma once
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "support/EnumTraits.hpp"

namespace Quillon::Services::Ads {

// How a rewarded show through the ads manager ended: watched to its reward, closed before it, or not shown.
enum class RewardedAdShowResult : int32_t {
  // Being 0, this is what a value-initialized result holds.
  ShownCancelled = 0,
  ShownWatched = 1,
  Error = 2,
  NoAd = 3,
  NotInitialized = 4
};

}  // namespace Quillon::Services::Ads

template <>
struct Support::EnumTraits<Quillon::Services::Ads::RewardedAdShowResult> {
  using E = Quillon::Services::Ads::RewardedAdShowResult;
  static constexpr std::string_view fullName = "Quillon.Services.Ads.RewardedAdShowResult";
  // The array size is written out, so a new enumerator needs both a pair here and a larger size.
  static constexpr std::array<std::pair<E, std::string_view>, 5> members{{{E::ShownCancelled, "ShownCancelled"},
                                                                          {E::ShownWatched, "ShownWatched"},
                                                                          {E::Error, "Error"},
                                                                          {E::NoAd, "NoAd"},
                                                                          {E::NotInitialized, "NotInitialized"}}};
};
