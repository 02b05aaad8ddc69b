/*
 * Keeps a sliding window of four control points whose first x stays 0, with the current time
 * between the second and third, the segment that GetPosition interpolates.
 */
#include "External/Services/Utils/Runtime/RandomHermite.hpp"

#include "External/Services/Utils/Runtime/Hermite.hpp"
#include "engine/random/Random.hpp"

namespace Quillon::Services::Utils {

RandomHermite::RandomHermite(float min, float max) : min_(min), max_(max) {
  points_[0] = {0, Engine::Random::Range(0.0f, 1.0f)};
  for (size_t i = 1; i < points_.size(); ++i) points_[i] = NextPoint(points_[i - 1].x);
  time_ = Engine::Random::Range(points_[1].x, points_[2].x);
}

Engine::Vector2 RandomHermite::NextPoint(float previousX) const {
  float x = previousX + Engine::Random::Range(min_, max_);
  return {x, Engine::Random::Range(0.0f, 1.0f)};
}

void RandomHermite::AddTime(float seconds) {
  time_ += seconds;
  if (time_ <= points_[2].x) return;
  // Taken before the loop overwrites the first point. With x at 0, 2, 5, 6 and time 5.5, the shift
  // is 2: the points become 0, 3, 4 and a new one, and time becomes 3.5.
  float shift = points_[1].x - points_[0].x;
  for (size_t i = 0; i + 1 < points_.size(); ++i) points_[i] = {points_[i + 1].x - shift, points_[i + 1].y};
  points_[3] = NextPoint(points_[2].x);
  time_ -= shift;
}

float RandomHermite::GetPosition() const {
  float mu = (time_ - points_[1].x) / (points_[2].x - points_[1].x);
  return Hermite::Hermite2D(points_, 0, mu, 0.05f, 0.5f).y;
}

}  // namespace Quillon::Services::Utils
