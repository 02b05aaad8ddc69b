#pragma once
#include <string_view>

#include "game/SnapperHolder.hpp"

// The potato slot: a potato snapped there can no longer be touched (its box collider goes off).
// Main thread only.
class PotatoSnapper : public SnapperHolder {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "PotatoSnapper";

  void OnSnapped(Engine::GameObject* g) override;
};
