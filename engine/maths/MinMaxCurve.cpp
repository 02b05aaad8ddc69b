/*
 * Builds a particle setting and evaluates it by its mode. Each constructor fills only the parts
 * its mode reads, and the others keep their defaults.
 */
#include "engine/maths/MinMaxCurve.hpp"

#include "engine/maths/Mathf.hpp"
#include "support/Equality.hpp"

namespace Engine {

// The mode stays at its default, Constant, which reads the maximum.
MinMaxCurve::MinMaxCurve(float constant) : constantMax_(constant) {}

MinMaxCurve::MinMaxCurve(float min, float max)
    : mode_(ParticleSystemCurveMode::TwoConstants), constantMin_(min), constantMax_(max) {}

MinMaxCurve::MinMaxCurve(float multiplier, AnimationCurve curve)
    : mode_(ParticleSystemCurveMode::Curve), curveMultiplier_(multiplier), curveMax_(std::move(curve)) {}

MinMaxCurve::MinMaxCurve(float multiplier, AnimationCurve min, AnimationCurve max)
    : mode_(ParticleSystemCurveMode::TwoCurves),
      curveMultiplier_(multiplier),
      curveMin_(std::move(min)),
      curveMax_(std::move(max)) {}

float MinMaxCurve::Evaluate(float time, float lerpFactor) const {
  switch (mode_) {
    case ParticleSystemCurveMode::TwoConstants:
      return Mathf::Lerp(constantMin_, constantMax_, lerpFactor);
    case ParticleSystemCurveMode::Curve:
      return curveMax_.Evaluate(time) * curveMultiplier_;
    case ParticleSystemCurveMode::TwoCurves:
      // The multiplier scales the blended value: curves at 0.2 and 0.6 with factor 0.5 and
      // multiplier 10 give 4.
      return Mathf::Lerp(curveMin_.Evaluate(time), curveMax_.Evaluate(time), lerpFactor) * curveMultiplier_;
    default:
      // Constant mode ends here, as does a value outside the enum.
      return constantMax_;
  }
}

bool MinMaxCurve::Equals(const MinMaxCurve& other) const {
  // Parts the mode ignores count too, so settings that evaluate alike can be unequal.
  return mode_ == other.mode_ && Support::Equal(curveMultiplier_, other.curveMultiplier_) &&
         Support::Equal(constantMin_, other.constantMin_) && Support::Equal(constantMax_, other.constantMax_) &&
         curveMin_ == other.curveMin_ && curveMax_ == other.curveMax_;
}

}  // namespace Engine
