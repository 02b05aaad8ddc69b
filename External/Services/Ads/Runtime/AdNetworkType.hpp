/*
 * Gives each ad network a fixed number and a name. Configuration units refer to networks by this
 * type, the start-up code keys its map of networks by it, and AdEventsReporter turns it into a
 * short code. A new value needs a traits row and a case in the switches of CreateNetwork and
 * AdEventsReporter::ToAnalyticsShortName.
 */
#pragma once
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "support/EnumTraits.hpp"

namespace Quillon::Services::Ads {

// The ad networks a configuration may name. The gaps in the numbering are part of the stored and
// logged values. Only CrossPromo and LevelPlay have networks in this client.
enum class AdNetworkType : int32_t {
  CrossPromo = 0,
  EngineMediation = 1,
  SuperAwesome = 2,
  Kidoz = 3,
  LevelPlay = 4,
  // The values jump from 4 to 100 and from there to 150, so they cannot serve as array indexes.
  HuaweiPetal = 100,
  CrazyGames = 150,
  GameDistribution = 151,
  GamePix = 152,
};

}  // namespace Quillon::Services::Ads

template <>
struct Support::EnumTraits<Quillon::Services::Ads::AdNetworkType> {
  using E = Quillon::Services::Ads::AdNetworkType;
  static constexpr std::string_view fullName = "Quillon.Services.Ads.AdNetworkType";
  // Raise the size together with the rows; a size that is too large pads the table with nameless
  // CrossPromo pairs.
  static constexpr std::array<std::pair<E, std::string_view>, 9> members{{{E::CrossPromo, "CrossPromo"},
                                                                          {E::EngineMediation, "EngineMediation"},
                                                                          {E::SuperAwesome, "SuperAwesome"},
                                                                          {E::Kidoz, "Kidoz"},
                                                                          {E::LevelPlay, "LevelPlay"},
                                                                          {E::HuaweiPetal, "HuaweiPetal"},
                                                                          {E::CrazyGames, "CrazyGames"},
                                                                          {E::GameDistribution, "GameDistribution"},
                                                                          {E::GamePix, "GamePix"}}};
};
