#pragma once
#include <string_view>

#include "engine/maths/Color.hpp"

namespace Engine {

// A colour of a Gradient at a time in [0, 1]; its alpha is ignored.
struct GradientColorKey {
  static constexpr std::string_view typeNamespace = "Engine", typeName = "GradientColorKey";

  Color color;
  float time = 0;

  constexpr GradientColorKey() = default;
  constexpr GradientColorKey(Color color, float time) : color(color), time(time) {}
  friend bool operator==(const GradientColorKey& a, const GradientColorKey& b) {
    return a.color.Equals(b.color) && a.time == b.time;
  }
};

}  // namespace Engine
