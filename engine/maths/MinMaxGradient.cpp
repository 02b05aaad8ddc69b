/*
 * Builds a particle colour setting and evaluates it by its mode, reading only the colours or
 * gradients that mode selects.
 */
#include "engine/maths/MinMaxGradient.hpp"

namespace Engine {

MinMaxGradient::MinMaxGradient(Color color) : colorMax_(color) {}

MinMaxGradient::MinMaxGradient(Gradient gradient)
    : mode_(ParticleSystemGradientMode::Gradient), gradientMax_(std::move(gradient)) {}

MinMaxGradient::MinMaxGradient(Color min, Color max)
    : mode_(ParticleSystemGradientMode::TwoColors), colorMin_(min), colorMax_(max) {}

MinMaxGradient::MinMaxGradient(Gradient min, Gradient max)
    : mode_(ParticleSystemGradientMode::TwoGradients), gradientMin_(std::move(min)), gradientMax_(std::move(max)) {}

Color MinMaxGradient::Evaluate(float time, float lerpFactor) const {
  switch (mode_) {
    case ParticleSystemGradientMode::Gradient:
      return gradientMax_.Evaluate(time);
    case ParticleSystemGradientMode::TwoColors:
      return Color::Lerp(colorMin_, colorMax_, lerpFactor);
    case ParticleSystemGradientMode::TwoGradients:
      // Both gradients are sampled at the same time before the two colours are blended.
      return Color::Lerp(gradientMin_.Evaluate(time), gradientMax_.Evaluate(time), lerpFactor);
    case ParticleSystemGradientMode::RandomColor:
      // time plays no part here: a caller that holds lerpFactor fixed gets the same colour
      // throughout.
      return gradientMax_.Evaluate(lerpFactor);
    default:
      // Color mode ends here, as does a value outside the enum.
      return colorMax_;
  }
}

bool MinMaxGradient::Equals(const MinMaxGradient& other) const {
  // Parts the mode ignores are compared as well.
  return mode_ == other.mode_ && colorMin_.Equals(other.colorMin_) && colorMax_.Equals(other.colorMax_) &&
         gradientMin_ == other.gradientMin_ && gradientMax_ == other.gradientMax_;
}

}  // namespace Engine
