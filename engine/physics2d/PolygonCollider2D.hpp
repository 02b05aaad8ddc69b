#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/maths/Vector2.hpp"
#include "engine/physics2d/Collider2D.hpp"
#include "engine/physics2d/EarClipping.hpp"

namespace Engine {

// One or more closed paths of points in the object's local space, shifted by the offset; each path
// is a polygon of its own (either winding), cut into triangles. A triangle too small or too thin
// to keep (a side under 0.0025 once scaled, no area), what is left of a path that crosses itself or
// encloses no area, and a path of more than kMostPathPoints points (too long to cut in good time)
// are left out, with one console warning of each kind naming the collider until its paths change.
class PolygonCollider2D : public Collider2D {
 public:
  static constexpr std::string_view typeNamespace = "Engine", typeName = "PolygonCollider2D";
  static constexpr size_t kMostPathPoints = 1000;

  // The first path (empty without paths); writing makes the points the only path.
  std::vector<Vector2> points() const;
  void set_points(std::vector<Vector2> points);
  int32_t pathCount() const { return static_cast<int32_t>(paths_.size()); }
  // New paths are empty; a negative count is a console error and no change.
  void set_pathCount(int32_t count);
  // Both throw OutOfRangeError for an index outside [0, pathCount()).
  std::vector<Vector2> GetPath(int32_t index) const;
  void SetPath(int32_t index, std::vector<Vector2> points);
  int32_t GetTotalPointCount() const;

  void VisitFields(FieldVisitor& v) override;

 protected:
  void BuildPieces(ShapeBuilder& builder, Vector2 scale) const override;

 private:
  void PathsChanged();
  void CheckIndex(int32_t index) const;

  std::vector<std::vector<Vector2>> paths_{{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}}};
  // The paths cut into triangles, made when first needed after a change of the paths.
  mutable std::vector<EarClipping::Triangle> triangles_;
  mutable bool cut_ = false;
  mutable bool warned_ = false;
};

}  // namespace Engine
