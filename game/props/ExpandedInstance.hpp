#pragma once
#include <string_view>

#include "game/props/ObjectInstanceCreator.hpp"

// A dispenser item whose hidden parts unfold when it is taken: the taken item's direct children show.
// Main thread only.
class ExpandedInstance : public ObjectInstanceCreator {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "ExpandedInstance";

  // The base creator's down.
  void ActionDown(Engine::Vector3 mousePosition) override;
  // The base creation, then every direct child of the taken item is activated.
  void CreateInstance() override;
};
