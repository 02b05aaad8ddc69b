#pragma once
#include <string_view>

#include "engine/core/Behaviour.hpp"
#include "engine/core/Handle.hpp"

// The cross-promotion interstitial, on the root of the template "CrossPromoteAdBundle". Main thread only.
class CrossPromoteBundleVideo : public Engine::Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "CrossPromoteBundleVideo";
};
