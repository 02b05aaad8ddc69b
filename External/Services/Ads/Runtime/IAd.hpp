#pragma once
#include <string>

#include "External/Services/Ads/Runtime/AdSettings.hpp"
#include "engine/async/Task.hpp"

namespace Quillon::Services::Ads {

// One ad unit of a network: loads one ad at a time and shows it. Main thread only.
class IAd {
 public:
  virtual ~IAd() = default;
  // Starts loading one ad: true when one was loaded, false when the network reported a load failure.
  virtual Engine::Task<bool> Load() = 0;
  // Whether the unit holds an ad ready to show now, asked of the network each time.
  virtual bool IsAdLoaded() const = 0;
  // A short name of the unit kind, for logs.
  virtual std::string DebugStr() const = 0;
  // The ad-unit id the unit was made for.
  virtual const std::string& adUnitId() const = 0;
  virtual AdSettings settings() const = 0;
};

}  // namespace Quillon::Services::Ads
