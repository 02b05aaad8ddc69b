#pragma once

#include "engine/physics2d/Collider2D.hpp"

namespace Engine {

// A disc of `radius` in the object's local units, centred on the collider's offset; the radius
// grows with the larger of the lossy scale's x and y.
class CircleCollider2D : public Collider2D {
 public:
  static constexpr std::string_view typeNamespace = "Engine", typeName = "CircleCollider2D";

  float radius() const { return radius_; }
  void set_radius(float radius);

  void VisitFields(FieldVisitor& v) override;

 protected:
  void BuildPieces(ShapeBuilder& builder, Vector2 scale) const override;

 private:
  float radius_ = 0.5f;
};

}  // namespace Engine
