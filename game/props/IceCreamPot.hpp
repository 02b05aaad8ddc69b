#pragma once
#include <string_view>

#include "engine/core/Behaviour.hpp"

// Marks an ice cream tub; its flavour colour is the tub's ObjectColor.
class IceCreamPot : public Engine::Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "IceCreamPot";
};
