#pragma once
#include <cstdint>
#include <vector>

#include "engine/maths/Vector2.hpp"
#include "engine/physics2d/Collider2D.hpp"

namespace Engine {

// An open line through `points` in the object's local space, shifted by the offset: one segment
// between each point and the next. It has no inside: rays hit its segments from either side, and a
// point never overlaps it.
class EdgeCollider2D : public Collider2D {
 public:
  static constexpr std::string_view typeNamespace = "Engine", typeName = "EdgeCollider2D";

  const std::vector<Vector2>& points() const { return points_; }
  void set_points(std::vector<Vector2> points);
  int32_t pointCount() const { return static_cast<int32_t>(points_.size()); }
  int32_t edgeCount() const { return points_.empty() ? 0 : pointCount() - 1; }

  void VisitFields(FieldVisitor& v) override;

 protected:
  void BuildPieces(ShapeBuilder& builder, Vector2 scale) const override;

 private:
  std::vector<Vector2> points_{{-0.5f, 0.0f}, {0.5f, 0.0f}};
};

}  // namespace Engine
