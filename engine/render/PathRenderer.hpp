#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/maths/AnimationCurve.hpp"
#include "engine/maths/Color.hpp"
#include "engine/maths/Gradient.hpp"
#include "engine/maths/Vector3.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/SpriteMaskInteraction.hpp"

namespace Engine {

// Base of the renderers that draw a band along points (LineRenderer, TrailRenderer): the width along
// the band (widthCurve over 0..1 times widthMultiplier) and its colour (colorGradient over 0..1).
// startWidth/endWidth and startColor/endColor read the ends and, when set, make the curve or the
// gradient a straight blend between the two ends.
class PathRenderer : public Renderer {
 public:
  static constexpr std::string_view typeNamespace = "Engine", typeName = "PathRenderer";

  const AnimationCurve& widthCurve() const { return widthCurve_; }
  void set_widthCurve(AnimationCurve curve) { widthCurve_ = std::move(curve); }
  float widthMultiplier() const { return widthMultiplier_; }
  void set_widthMultiplier(float multiplier) { widthMultiplier_ = multiplier; }
  float startWidth() const;
  void set_startWidth(float width);
  float endWidth() const;
  void set_endWidth(float width);
  // The drawn width at a place along the band, 0 (start) to 1 (end).
  float WidthAt(float along) const;

  const Gradient& colorGradient() const { return colorGradient_; }
  void set_colorGradient(Gradient gradient) { colorGradient_ = std::move(gradient); }
  Color startColor() const { return colorGradient_.Evaluate(0); }
  void set_startColor(Color color) { SetEnds(color, endColor()); }
  Color endColor() const { return colorGradient_.Evaluate(1); }
  void set_endColor(Color color) { SetEnds(startColor(), color); }

  SpriteMaskInteraction maskInteraction() const { return maskInteraction_; }
  void set_maskInteraction(SpriteMaskInteraction interaction) { maskInteraction_ = interaction; }
  int32_t numCornerVertices() const { return numCornerVertices_; }
  void set_numCornerVertices(int32_t count) { numCornerVertices_ = count; }
  int32_t numCapVertices() const { return numCapVertices_; }
  void set_numCapVertices(int32_t count) { numCapVertices_ = count; }

  void VisitFields(FieldVisitor& v) override;

 protected:
  PathRenderer() = default;
  // The world box around the points (world points, or local ones through the world matrix), grown
  // by half the widest width.
  Bounds BandBounds(const std::vector<Vector3>& points, bool worldSpace) const;

 private:
  void SetEnds(Color start, Color end);

  AnimationCurve widthCurve_ = AnimationCurve::Linear(0, 1, 1, 1);
  float widthMultiplier_ = 1;
  Gradient colorGradient_;
  SpriteMaskInteraction maskInteraction_ = SpriteMaskInteraction::None;
  int32_t numCornerVertices_ = 0;
  int32_t numCapVertices_ = 0;
};

}  // namespace Engine
