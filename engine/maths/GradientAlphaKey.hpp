#pragma once
#include <string_view>

namespace Engine {

// An opacity of a Gradient at a time in [0, 1].
struct GradientAlphaKey {
  static constexpr std::string_view typeNamespace = "Engine", typeName = "GradientAlphaKey";

  float alpha = 0;
  float time = 0;

  constexpr GradientAlphaKey() = default;
  constexpr GradientAlphaKey(float alpha, float time) : alpha(alpha), time(time) {}
  friend constexpr bool operator==(const GradientAlphaKey& a, const GradientAlphaKey& b) = default;
};

}  // namespace Engine
