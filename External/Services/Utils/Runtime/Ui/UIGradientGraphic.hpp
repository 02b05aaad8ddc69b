#pragma once

#include <cstdint>

#include "engine/maths/Color.hpp"
#include "engine/ui/Graphic.hpp"

namespace Quillon::Services::Utils {

// A vertical gradient in `steps` bands of equal height, from `bottomColor` at the bottom to the
// graphic's colour at the top; `topWeight` bends the colours (0.5 linear, towards 1 more top colour).
class UIGradientGraphic : public Engine::Graphic {
 public:
  static constexpr std::string_view typeNamespace = "Quillon.Services.Utils", typeName = "UIGradientGraphic";

  Engine::Color bottomColor{0, 0, 0, 1};
  int32_t steps = 10;
  float topWeight = 0.5f;

  // The colour weight (0 bottom, 1 top) at height fraction t.
  float ApplyWeight(float t) const;
  void VisitFields(Engine::FieldVisitor& v) override;

 protected:
  void OnPopulateMesh(Engine::VertexHelper& vh) override;
};

}  // namespace Quillon::Services::Utils
