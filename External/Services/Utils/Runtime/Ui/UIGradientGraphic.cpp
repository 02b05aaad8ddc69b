/*
 * Rebuilds the gradient as a stack of quads from the bottom up. Band edges are evenly spaced in
 * height; ApplyWeight bends only their colours.
 */
#include "External/Services/Utils/Runtime/Ui/UIGradientGraphic.hpp"

#include <cmath>

#include "engine/data/FieldVisitor.hpp"
#include "engine/maths/Mathf.hpp"
#include "engine/ui/VertexHelper.hpp"

namespace Quillon::Services::Utils {

using Engine::Mathf::Clamp01;

namespace {

// Runs from 100 at k = 0 to 1 at k = 1; the 0.01 keeps the divisor above zero.
float Exponent(float k) { return 1 / (0.01f + 0.99f * Clamp01(k)); }

}  // namespace

// The two halves mirror each other and meet at exponent 1. At t = 0.5, topWeight 0.25 gives about
// 0.25 and topWeight 0.75 about 0.75.
float UIGradientGraphic::ApplyWeight(float t) const {
  if (topWeight < 0.5f) return std::pow(t, Exponent(2 * topWeight));
  return 1 - std::pow(1 - t, Exponent(2 * (1 - topWeight)));
}

void UIGradientGraphic::OnPopulateMesh(Engine::VertexHelper& vh) {
  vh.Clear();
  Engine::Rect r = GetPixelAdjustedRect();
  Engine::Color top = color();
  // With steps at zero or below, the mesh stays empty.
  for (int32_t i = 0; i < steps; ++i) {
    float t0 = static_cast<float>(i) / static_cast<float>(steps);
    float t1 = static_cast<float>(i + 1) / static_cast<float>(steps);
    Engine::Color32 c0(bottomColor + (top - bottomColor) * Clamp01(ApplyWeight(t0)));
    Engine::Color32 c1(bottomColor + (top - bottomColor) * Clamp01(ApplyWeight(t1)));
    float y0 = r.yMin() + r.height() * Clamp01(t0);
    float y1 = r.yMin() + r.height() * Clamp01(t1);
    // Taken before the four vertices are added, so the triangles index this band's own corners.
    int32_t k = vh.currentVertCount();
    vh.AddVert({r.xMin(), y0, 0}, c0, Engine::Vector2::zero);
    vh.AddVert({r.xMax(), y0, 0}, c0, Engine::Vector2::zero);
    vh.AddVert({r.xMax(), y1, 0}, c1, Engine::Vector2::zero);
    vh.AddVert({r.xMin(), y1, 0}, c1, Engine::Vector2::zero);
    vh.AddTriangle(k, k + 1, k + 2);
    vh.AddTriangle(k + 2, k + 3, k);
  }
}

void UIGradientGraphic::VisitFields(Engine::FieldVisitor& v) {
  Graphic::VisitFields(v);
  v("bottomColor", bottomColor);
  v("steps", steps);
  v("topWeight", topWeight);
}

}  // namespace Quillon::Services::Utils
