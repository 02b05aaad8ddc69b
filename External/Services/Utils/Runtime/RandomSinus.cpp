/*
 * Advances a sine whose period is redrawn each time it runs out, with the time rescaled so that
 * the curve doesn't jump.
 */
#include "External/Services/Utils/Runtime/RandomSinus.hpp"

#include <cmath>
#include <numbers>

#include "engine/random/Random.hpp"

namespace Quillon::Services::Utils {

namespace {
constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;
}  // namespace

RandomSinus::RandomSinus(float min, float max, float variation)
    : min_(min), max_(max), variation_(variation), width_(kTwoPi), time_(Engine::Random::Range(0.0f, kTwoPi)) {}

void RandomSinus::AddTime(float seconds) {
  time_ += seconds;
  if (time_ <= width_) return;
  time_ -= width_;
  float r = Engine::Random::Range(variation_, 1.0f);
  float newWidth = kTwoPi * r;
  timeFactor_ = 1 / r;
  // Keeps the phase: 0.2 past a period of 2π with r = 0.5 becomes 0.1, and the factor 2 turns it
  // back into 0.2.
  time_ *= newWidth / width_;
  width_ = newWidth;
}

float RandomSinus::GetPosition() const {
  float x = (std::sin(time_ * timeFactor_) + 1) / 2;
  return max_ * x + min_ * (1 - x);
}

}  // namespace Quillon::Services::Utils
