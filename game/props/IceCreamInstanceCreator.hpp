#pragma once
#include <string_view>

#include "game/props/ObjectInstanceCreator.hpp"

// The cone stand: a cone taken from it leaves an empty cone named "stay" in its place. Main thread
// only.
class IceCreamInstanceCreator : public ObjectInstanceCreator {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "IceCreamInstanceCreator";

  // The base creation, then the cone left behind emptied (no scoops, no sprinkles) and named "stay".
  void CreateInstance() override;
};
