#pragma once
#include <string_view>

#include "engine/core/Behaviour.hpp"
#include "engine/core/Handle.hpp"

namespace Quillon::Services::Ads {

// The cross-promotion interstitial, on the root of the template "CrossPromoteAdBundle". Main thread only.
class CrossPromoteBundleVideo : public Engine::Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "Quillon.Services.Ads", typeName = "CrossPromoteBundleVideo";
};

}  // namespace Quillon::Services::Ads
