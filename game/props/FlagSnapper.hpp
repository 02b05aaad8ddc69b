#pragma once
#include <string_view>

#include "game/Snapper.hpp"

// A flag that stands in a slot: a touch takes it out of the slot's hierarchy at once, back under
// its floor's object. Main thread only.
class FlagSnapper : public Snapper {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "FlagSnapper";

  // The base interactable down, then parented to its floor's object.
  void ActionDown(Engine::Vector3 mousePosition) override;
};
