/*
 * Computes widths, end colours and bounds for renderers that draw a band along points. A width is
 * the curve's value times the multiplier, with 0 the start of the path and 1 its end.
 */
#include "engine/render/PathRenderer.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.hpp"
#include "engine/data/FieldVisitor.hpp"

namespace Engine {

float PathRenderer::startWidth() const { return widthCurve_.Evaluate(0) * widthMultiplier_; }

float PathRenderer::endWidth() const { return widthCurve_.Evaluate(1) * widthMultiplier_; }

void PathRenderer::set_startWidth(float width) {
  // Read before the reset, as it depends on both multiplier and curve. With a curve from 1 to 0.5
  // and multiplier 2, setting 3 keeps the end at 1 and leaves a straight 3 to 1 curve; keys
  // between are dropped.
  float end = endWidth();
  widthMultiplier_ = 1;
  widthCurve_ = AnimationCurve::Linear(0, width, 1, end);
}

void PathRenderer::set_endWidth(float width) {
  float start = startWidth();
  widthMultiplier_ = 1;
  widthCurve_ = AnimationCurve::Linear(0, start, 1, width);
}

float PathRenderer::WidthAt(float along) const { return widthCurve_.Evaluate(along) * widthMultiplier_; }

void PathRenderer::SetEnds(Color start, Color end) {
  colorGradient_.SetKeys({GradientColorKey(start, 0), GradientColorKey(end, 1)},
                         {GradientAlphaKey(start.a, 0), GradientAlphaKey(end.a, 1)});
}

Bounds PathRenderer::BandBounds(const std::vector<Vector3>& points, bool worldSpace) const {
  if (points.empty()) return Renderer::bounds();
  Matrix4x4 matrix = transform()->localToWorldMatrix();
  auto place = [&](Vector3 p) { return worldSpace ? p : matrix.MultiplyPoint3x4(p); };
  Bounds box(place(points.front()), Vector3());
  for (const Vector3& point : points) box.Encapsulate(place(point));
  // Middle keys can be wider than either end: keys 0.2, 0.5, 0.1 with multiplier 2 give 1, not
  // 0.4. The abs calls let negative widths count.
  float widest = std::max(std::abs(startWidth()), std::abs(endWidth()));
  for (const Keyframe& key : widthCurve_.keys()) widest = std::max(widest, std::abs(key.value() * widthMultiplier_));
  box.Expand(widest);
  return box;
}

void PathRenderer::VisitFields(FieldVisitor& v) {
  Renderer::VisitFields(v);
  v.Field("m_WidthCurve", widthCurve_);
  v.Field("m_WidthMultiplier", widthMultiplier_);
  v.Field("m_ColorGradient", colorGradient_);
  v.Field("m_MaskInteraction", maskInteraction_);
  v.Field("m_NumCornerVertices", numCornerVertices_);
  v.Field("m_NumCapVertices", numCapVertices_);
}

}  // namespace Engine
