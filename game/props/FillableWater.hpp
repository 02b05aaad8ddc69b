#pragma once
#include <string_view>

#include "engine/core/Handle.hpp"
#include "engine/maths/Vector3.hpp"
#include "game/FillWaterToGlass.hpp"

namespace Engine {
class Transform;
}

// A pot whose water surface, the child "PotWater", rises from its start place to m_Full with the
// level, tinted with the poured colour. Main thread only.
class FillableWater : public FillWaterToGlass {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "FillableWater";
  static constexpr std::string_view kWaterName = "PotWater";

  Engine::Handle<Engine::Transform> m_Water;
  // The surface's local position when empty (its start place) and when full.
  Engine::Vector3 m_Empty;
  Engine::Vector3 m_Full;

  // The base start, then the surface and its empty place; a pot without one logs an error and
  // keeps only its level.
  void Start() override;
  // Adds value to the level, clamped to [0, 1]; the surface moves to the level's blend of empty
  // and full.
  void SetWaterLevel(float value) override;
  // Tints the surface's sprite.
  void SetColor(Engine::Color color) override;

  void VisitFields(Engine::FieldVisitor& v) override;
};
