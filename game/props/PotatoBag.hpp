#pragma once
#include <string_view>

#include "game/GravityObject.hpp"

// The potato bag: it splashes (WaterSound) when it lands in oil, a ground tagged "Oil"; elsewhere
// it drops as usual. Main thread only.
class PotatoBag : public GravityObject {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "PotatoBag";

  void DropSound() override;
};
