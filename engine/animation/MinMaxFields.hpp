/*
 * Declares structs with public fields that mirror MinMaxCurve and MinMaxGradient, and the
 * StoredProxy specialisations that convert in both directions. A new part has to be added to the
 * struct, its VisitFields, From and To together.
 */
#pragma once
#include "engine/data/MathsFields.hpp"
#include "engine/maths/MinMaxCurve.hpp"
#include "engine/maths/MinMaxGradient.hpp"

// The particle settings' maths types, stored as nested structs of their parts:
// {"mode": 3, "curveMultiplier": 1, "constantMin": 1, "constantMax": 2, "curveMin": {...}, "curveMax": {...}}.
namespace Engine {

struct MinMaxCurveFields {
  // An unfilled struct describes the constant 0: the mode is Constant and both constants are 0.
  ParticleSystemCurveMode mode = ParticleSystemCurveMode::Constant;
  float curveMultiplier = 1, constantMin = 0, constantMax = 0;
  AnimationCurve curveMin, curveMax;
  void VisitFields(FieldVisitor& v);
};
struct MinMaxGradientFields {
  ParticleSystemGradientMode mode = ParticleSystemGradientMode::Color;
  Color colorMin, colorMax;
  Gradient gradientMin, gradientMax;
  void VisitFields(FieldVisitor& v);
};

// Proxy names the struct that takes the curve's place in stored data.
template <>
struct StoredProxy<MinMaxCurve> {
  using Proxy = MinMaxCurveFields;
  static Proxy From(const MinMaxCurve& value);
  static MinMaxCurve To(const Proxy& proxy);
};
template <>
struct StoredProxy<MinMaxGradient> {
  using Proxy = MinMaxGradientFields;
  static Proxy From(const MinMaxGradient& value);
  static MinMaxGradient To(const Proxy& proxy);
};

}  // namespace Engine
