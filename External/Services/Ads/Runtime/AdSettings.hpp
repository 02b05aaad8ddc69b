#pragma once

namespace Quillon::Services::Ads {

// How an ad unit behaves towards its ad instance; a small value, copied.
struct AdSettings {
  // True when the unit may report a ready ad its instance never asked it to load (the network preloads
  // or reloads by itself); the instance then takes the ad silently, else it logs an error first.
  bool canLoadOutOfPlace = false;

  // canLoadOutOfPlace false.
  static const AdSettings default_;
};

inline constexpr AdSettings AdSettings::default_{};

}  // namespace Quillon::Services::Ads
