#pragma once
#include <cstdint>
#include <string_view>

#include "engine/core/Behaviour.hpp"

// Shrinks its object the further its forward direction, turned by a random offset of −20 to 19
// degrees about y, points away from the main camera's: scale 1 / d with d half the angle, clamped to
// 1 … 180. Main thread only.
class ScaleByAngle : public Engine::Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "ScaleByAngle";

  static constexpr int32_t kMinOffset = -20, kMaxOffset = 20;
  static constexpr float kMinDivisor = 1, kMaxDivisor = 180;

  // Degrees, drawn at start.
  float m_Offset = 0;

  void Start() override;
  void Update() override;
};
