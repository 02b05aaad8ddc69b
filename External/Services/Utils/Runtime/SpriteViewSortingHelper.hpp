#pragma once
#include <string_view>

#include "engine/core/Behaviour.hpp"

// A marker on sprite views; no fields and no behaviour.
class SpriteViewSortingHelper final : public Engine::Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "SpriteViewSortingHelper";
};
