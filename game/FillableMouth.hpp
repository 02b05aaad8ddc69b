#pragma once
#include <string_view>

#include "game/ExpressionType.hpp"
#include "game/FillWaterToGlass.hpp"

// A character's mouth as a container on its head trigger: it takes any pour, never fills, and shows
// Drink while liquid arrives. Main thread only.
class FillableMouth : public FillWaterToGlass {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "FillableMouth";

  // The base start, then it receives water.
  void Start() override;
  // Drink, at once.
  void StartPour() override;
  // Neutral, at once.
  void EndPour() override;
  // A mouth never fills.
  void SetWaterLevel(float /*value*/) override {}

 private:
  // The expression of the character the head belongs to, at once.
  void ShowExpression(ExpressionType type);
};
