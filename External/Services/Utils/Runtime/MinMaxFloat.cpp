/*
 * Interpolates, draws, clamps and tests against two float bounds, used in the order given even
 * when min exceeds max.
 */
#include "External/Services/Utils/Runtime/MinMaxFloat.hpp"

#include "External/Services/Utils/Runtime/Functional/RecordDiff.hpp"
#include "engine/maths/Mathf.hpp"
#include "engine/random/Random.hpp"

float MinMaxFloat::Lerp(float t) const { return min + Engine::Mathf::Clamp01(t) * (max - min); }

float MinMaxFloat::InverseLerp(float value) const {
  // Equal bounds would divide by zero below.
  if (min == max) return 0;
  return Engine::Mathf::Clamp01((value - min) / (max - min));
}

float MinMaxFloat::Random() const { return Engine::Random::Range(min, max); }

float MinMaxFloat::Clamp(float value) const {
  if (value < min) return min;
  if (value > max) return max;
  return value;
}

// With bounds 5 and 1, the value 3 gives false != true and is contained; 5 gives true != true and
// is not.
bool MinMaxFloat::Contains(float value) const { return (min <= value) != (max < value); }

Support::Seq<std::string> MinMaxFloat::GetDiff(const MinMaxFloat& other) const {
  return TamoAnalyzer::RecordGetDiff(*this, other);
}
