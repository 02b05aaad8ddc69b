#pragma once
#include <string_view>

#include "game/MountOnly.hpp"

// A pizza topping: it sticks onto a rolled dough it is released over (the nearest within
// m_MinDistance, no line-of-sight ray), each later topping in front of the earlier ones, and can no
// longer be touched once placed. Main thread only.
class PizzaPart : public MountOnly {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "PizzaPart";

  static constexpr float kMaxReach = 1.6f;
  static constexpr float kStretchX = 1.3f;
  static constexpr float kLayerDepth = 0.005f, kFirstDepth = 0.001f;

  // Pressed, not mounted, g not a target yet and a rolled dough.
  bool CanAddToTarget(Engine::GameObject* g) override;
  // The nearest target (x and y) below m_MinDistance, in list order.
  void SetClosestTarget() override;
  // Mounted and counted by the dough; its place kept within 1.6 of the dough's centre, x stretched by
  // 1.3, z in front of the toppings before it; the WearClothes sound and particle (always), and its
  // box collider off.
  void ApplyMountVisual(bool withsound) override;
};
