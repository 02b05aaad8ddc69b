#pragma once
#include <string_view>
#include <utility>

#include "engine/maths/AnimationCurve.hpp"
#include "engine/maths/ParticleSystemCurveMode.hpp"

namespace Engine {

// A particle setting that is a constant, a random pick between two constants, a curve over the
// normalised time, or a pick between two curves. constant and curve are the maximum ones, so that a
// switch of mode keeps what was set.
class MinMaxCurve {
 public:
  static constexpr std::string_view typeNamespace = "Engine", typeName = "MinMaxCurve";

  MinMaxCurve() = default;
  explicit MinMaxCurve(float constant);
  MinMaxCurve(float min, float max);
  MinMaxCurve(float multiplier, AnimationCurve curve);
  MinMaxCurve(float multiplier, AnimationCurve min, AnimationCurve max);

  // lerpFactor picks between the minimum (0) and the maximum (1); Evaluate(time) takes the maximum.
  float Evaluate(float time) const { return Evaluate(time, 1.0f); }
  float Evaluate(float time, float lerpFactor) const;

  ParticleSystemCurveMode mode() const { return mode_; }
  void set_mode(ParticleSystemCurveMode v) { mode_ = v; }
  float constant() const { return constantMax_; }
  void set_constant(float v) { constantMax_ = v; }
  float constantMin() const { return constantMin_; }
  void set_constantMin(float v) { constantMin_ = v; }
  float constantMax() const { return constantMax_; }
  void set_constantMax(float v) { constantMax_ = v; }
  float curveMultiplier() const { return curveMultiplier_; }
  void set_curveMultiplier(float v) { curveMultiplier_ = v; }
  const AnimationCurve& curve() const { return curveMax_; }
  void set_curve(AnimationCurve v) { curveMax_ = std::move(v); }
  const AnimationCurve& curveMin() const { return curveMin_; }
  void set_curveMin(AnimationCurve v) { curveMin_ = std::move(v); }
  const AnimationCurve& curveMax() const { return curveMax_; }
  void set_curveMax(AnimationCurve v) { curveMax_ = std::move(v); }

  bool Equals(const MinMaxCurve& other) const;
  friend bool operator==(const MinMaxCurve& a, const MinMaxCurve& b) { return a.Equals(b); }

 private:
  ParticleSystemCurveMode mode_ = ParticleSystemCurveMode::Constant;
  float curveMultiplier_ = 1;
  float constantMin_ = 0;
  float constantMax_ = 0;
  AnimationCurve curveMin_;
  AnimationCurve curveMax_;
};

}  // namespace Engine
