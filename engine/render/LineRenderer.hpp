#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/maths/Vector3.hpp"
#include "engine/render/PathRenderer.hpp"

namespace Engine {

// A band through a list of points, in world space or in the object's local space. An index outside
// the list is a console error: SetPosition does nothing and GetPosition gives the zero vector.
class LineRenderer : public PathRenderer {
 public:
  static constexpr std::string_view typeNamespace = "Engine", typeName = "LineRenderer";

  bool useWorldSpace() const { return useWorldSpace_; }
  void set_useWorldSpace(bool value) { useWorldSpace_ = value; }
  // Joins the last point back to the first.
  bool loop() const { return loop_; }
  void set_loop(bool value) { loop_ = value; }
  int32_t positionCount() const { return static_cast<int32_t>(positions_.size()); }
  // New points are at the origin; a negative count is taken as 0.
  void set_positionCount(int32_t count);
  void SetPosition(int32_t index, Vector3 position);
  Vector3 GetPosition(int32_t index) const;
  // Replaces the points (and the count).
  void SetPositions(std::vector<Vector3> positions) { positions_ = std::move(positions); }
  const std::vector<Vector3>& GetPositions() const { return positions_; }

  Bounds bounds() const override { return BandBounds(positions_, useWorldSpace_); }
  void VisitFields(FieldVisitor& v) override;

 private:
  bool InRange(int32_t index) const;

  bool useWorldSpace_ = true;
  bool loop_ = false;
  std::vector<Vector3> positions_{Vector3(), Vector3(0, 0, 1)};
};

}  // namespace Engine
