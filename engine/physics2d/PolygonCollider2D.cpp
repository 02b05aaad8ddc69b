/*
 * Holds a collider's closed paths and turns them into triangles for the shape builder. The setters
 * end in PathsChanged, which marks the cached triangles as stale; the next BuildPieces cuts the
 * paths again and keeps the result. The cache is in local space, so a new offset or scale needs no
 * new cut.
 */
#include "engine/physics2d/PolygonCollider2D.hpp"

#include <string>

#include "engine/console/Console.hpp"
#include "engine/core/Errors.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/physics2d/ShapeBuilder.hpp"
#include "support/Format.hpp"

namespace Engine {

std::vector<Vector2> PolygonCollider2D::points() const { return paths_.empty() ? std::vector<Vector2>{} : paths_[0]; }

void PolygonCollider2D::set_points(std::vector<Vector2> points) {
  paths_.assign(1, std::move(points));
  PathsChanged();
}

void PolygonCollider2D::set_pathCount(int32_t count) {
  if (count < 0) {
    Console::Error("A polygon collider's path count cannot be negative; " + std::to_string(count) + " was given.",
                   ToString());
    return;
  }
  paths_.resize(static_cast<size_t>(count));
  PathsChanged();
}

void PolygonCollider2D::CheckIndex(int32_t index) const {
  // Has to run before the callers' cast to size_t, where a negative index would become a huge one.
  if (index < 0 || index >= pathCount()) throw OutOfRangeError("index", "Path index out of bounds");
}

std::vector<Vector2> PolygonCollider2D::GetPath(int32_t index) const {
  CheckIndex(index);
  return paths_[static_cast<size_t>(index)];
}

void PolygonCollider2D::SetPath(int32_t index, std::vector<Vector2> points) {
  CheckIndex(index);
  paths_[static_cast<size_t>(index)] = std::move(points);
  PathsChanged();
}

int32_t PolygonCollider2D::GetTotalPointCount() const {
  size_t total = 0;
  for (const auto& path : paths_) total += path.size();
  return static_cast<int32_t>(total);
}

void PolygonCollider2D::PathsChanged() {
  // Both flags are cleared before ShapeChanged, so a rebuild from there on uses the new paths and
  // may warn again.
  cut_ = false;
  warned_ = false;
  ShapeChanged();
}

void PolygonCollider2D::BuildPieces(ShapeBuilder& builder, Vector2 scale) const {
  // These two are counted only in a build that cuts; skipped is counted in every build, since it
  // depends on the scale.
  int32_t uncut = 0, tooLong = 0;
  if (!cut_) {
    triangles_.clear();
    for (const auto& path : paths_) {
      if (path.size() > kMostPathPoints) {
        ++tooLong;
        continue;
      }
      EarClipping cutting = EarClipping::Cut(path);
      triangles_.insert(triangles_.end(), cutting.triangles.begin(), cutting.triangles.end());
      if (!cutting.complete) ++uncut;
    }
    cut_ = true;
  }
  int32_t skipped = 0;
  for (const EarClipping::Triangle& triangle : triangles_) {
    // With offset (1, 0) and scale (2, 2) the corner (0.5, 0.5) goes to (3, 1).
    EarClipping::Triangle placed{(triangle[0] + offset()) * scale, (triangle[1] + offset()) * scale,
                                 (triangle[2] + offset()) * scale};
    if (!builder.AddPolygon(placed)) ++skipped;
  }
  // A build with nothing to report leaves warned_ unset, so a later scale that makes triangles too
  // small can still warn.
  if (warned_ || (skipped == 0 && uncut == 0 && tooLong == 0)) return;
  warned_ = true;
  auto warn = [this](int32_t count, std::string_view what) {
    if (count > 0)
      Console::Warning(Support::Format("The polygon collider of \"{0}\" has {1} {2}", name(), count, what), ToString());
  };
  warn(tooLong, Support::Format("path(s) of more than {0} points; they are left out.", kMostPathPoints));
  warn(uncut, "path(s) that cross themselves or enclose no area; what could not be cut into triangles is left out.");
  warn(skipped, "piece(s) too small or too thin to keep; they are left out.");
}

void PolygonCollider2D::VisitFields(FieldVisitor& v) {
  Collider2D::VisitFields(v);
  v.Field("m_Paths", paths_);
  // The visitor may have written paths_ directly, past PathsChanged, so the cached cut is marked
  // stale here.
  if (v.changesFields()) {
    cut_ = false;
    warned_ = false;
  }
}

}  // namespace Engine
