#pragma once
#include <string_view>

#include "game/FillWaterToGlass.hpp"

// A glass whose drink fades in with the level: the own material of the mesh of its child "PotWater"
// takes the poured colour and the level as its "_Alpha". Main thread only.
class FillableWaterGlass : public FillWaterToGlass {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "FillableWaterGlass";
  static constexpr std::string_view kWaterName = "PotWater", kAlpha = "_Alpha";

  // The own material of "PotWater"'s mesh; a glass without one logs an error and keeps only its
  // level.
  void FindMaterial() override;
  // Adds value to the level, clamped to [0, 1], and shows it as the material's "_Alpha".
  void SetWaterLevel(float value) override;
  // The material's colour, when there is one.
  void SetColor(Engine::Color color) override;
};
