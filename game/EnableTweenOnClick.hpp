#pragma once
#include <string_view>

#include "game/InteractableObject.hpp"

// Replays the object's tween from its start at each click.
class EnableTweenOnClick : public InteractableObject {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "EnableTweenOnClick";

  // The base click, then the object's first property tween reset and played forward; nothing
  // without one.
  void ActionClick(Engine::Vector3 mousePosition) override;
};
