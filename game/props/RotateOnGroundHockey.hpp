#pragma once
#include <string_view>

#include "engine/core/LayerMask.hpp"
#include "game/RotateOnGround.hpp"

// The hockey puck: it lands flat (the landing rotation) except on grounds whose layer is in
// m_LayerMask, where it keeps its rotation. Main thread only.
class RotateOnGroundHockey : public RotateOnGround {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "RotateOnGroundHockey";

  static constexpr float kProbeLength = 100;

  Engine::LayerMask m_LayerMask = 0;

  // A ray from its bottom's centre 100 straight down against its gravity's ground layers: the base
  // rotation on a ground whose layer is not in m_LayerMask; nothing on one that is, or without a
  // ground.
  void Rotate() override;

  void VisitFields(Engine::FieldVisitor& v) override;
};
