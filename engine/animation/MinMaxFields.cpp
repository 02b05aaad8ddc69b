/*
 * Converts curve and gradient settings to plain structs of their parts and back, so that a field
 * visitor can reach the parts by name. From copies the parts out through the getters, VisitFields
 * names them, and To builds a new value through the setters.
 */
#include "engine/animation/MinMaxFields.hpp"

#include "engine/data/FieldVisitor.hpp"

namespace Engine {

void MinMaxCurveFields::VisitFields(FieldVisitor& v) {
  v("mode", mode);
  v("curveMultiplier", curveMultiplier);
  v("constantMin", constantMin);
  v("constantMax", constantMax);
  v("curveMin", curveMin);
  v("curveMax", curveMax);
}

void MinMaxGradientFields::VisitFields(FieldVisitor& v) {
  v("mode", mode);
  v("colorMin", colorMin);
  v("colorMax", colorMax);
  v("gradientMin", gradientMin);
  v("gradientMax", gradientMax);
}

MinMaxCurveFields StoredProxy<MinMaxCurve>::From(const MinMaxCurve& value) {
  // Filled by position, so the order must match the struct's declaration: constantMin and
  // constantMax are both floats, and swapping them would still compile.
  return {value.mode(), value.curveMultiplier(), value.constantMin(), value.constantMax(), value.curveMin(),
          value.curveMax()};
}

MinMaxCurve StoredProxy<MinMaxCurve>::To(const MinMaxCurveFields& proxy) {
  // Sets each part that From reads; a part left out here would fall back to its default after a
  // round trip.
  MinMaxCurve curve;
  curve.set_mode(proxy.mode);
  curve.set_curveMultiplier(proxy.curveMultiplier);
  curve.set_constantMin(proxy.constantMin);
  curve.set_constantMax(proxy.constantMax);
  curve.set_curveMin(proxy.curveMin);
  curve.set_curveMax(proxy.curveMax);
  return curve;
}

MinMaxGradientFields StoredProxy<MinMaxGradient>::From(const MinMaxGradient& value) {
  return {value.mode(), value.colorMin(), value.colorMax(), value.gradientMin(), value.gradientMax()};
}

MinMaxGradient StoredProxy<MinMaxGradient>::To(const MinMaxGradientFields& proxy) {
  MinMaxGradient gradient;
  gradient.set_mode(proxy.mode);
  gradient.set_colorMin(proxy.colorMin);
  gradient.set_colorMax(proxy.colorMax);
  gradient.set_gradientMin(proxy.gradientMin);
  gradient.set_gradientMax(proxy.gradientMax);
  return gradient;
}

}  // namespace Engine
