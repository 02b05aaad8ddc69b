#pragma once
#include <array>

#include "engine/maths/Vector2.hpp"

namespace Quillon::Services::Utils {

// A smooth random value in about 0..1 that wanders over time: a Hermite curve through random heights
// at random spacings, extended point by point as time passes. Draws from the engine's random
// generator; main thread only.
class RandomHermite {
 public:
  // Spacings between control points are drawn from [min, max]; max should exceed 0.
  RandomHermite(float min, float max);

  // Advances the time; past the third control point the points shift by one and a new one is drawn.
  void AddTime(float seconds);
  // The curve's height at the current time.
  float GetPosition() const;

 private:
  Engine::Vector2 NextPoint(float previousX) const;

  float min_;
  float max_;
  std::array<Engine::Vector2, 4> points_;
  float time_;
};

}  // namespace Quillon::Services::Utils
