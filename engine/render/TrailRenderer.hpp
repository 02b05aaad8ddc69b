#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/maths/Vector3.hpp"
#include "engine/render/PathRenderer.hpp"

namespace Engine {

// A band behind a moving object. In the animation phase of each frame an enabled trail on an active
// object drops its points older than `time` seconds (scaled) and, while emitting, adds the object's
// world position once it has moved minVertexDistance from the newest point. With autodestruct the
// object is destroyed once its points have all aged out (it stood still for `time` seconds).
class TrailRenderer : public PathRenderer {
 public:
  static constexpr std::string_view typeNamespace = "Engine", typeName = "TrailRenderer";

  // How long a point lives, in seconds.
  float time() const { return time_; }
  void set_time(float seconds) { time_ = seconds; }
  float minVertexDistance() const { return minVertexDistance_; }
  void set_minVertexDistance(float distance) { minVertexDistance_ = distance; }
  bool emitting() const { return emitting_; }
  void set_emitting(bool value) { emitting_ = value; }
  bool autodestruct() const { return autodestruct_; }
  void set_autodestruct(bool value) { autodestruct_ = value; }

  // World points, oldest first.
  int32_t positionCount() const { return static_cast<int32_t>(points_.size()); }
  // The zero vector (after a console error) outside 0..positionCount-1.
  Vector3 GetPosition(int32_t index) const;
  std::vector<Vector3> GetPositions() const;
  // The same into `positions`, emptied first: no allocation once it has the room.
  void GetPositions(std::vector<Vector3>& positions) const;
  // Adds a point now, as emitting would.
  void AddPosition(Vector3 position);
  // Removes every point.
  void Clear() { points_.clear(); }

  Bounds bounds() const override { return BandBounds(GetPositions(), true); }
  void OnEnable() override;
  void OnDisable() override;
  void VisitFields(FieldVisitor& v) override;

  // The animation phase's step for one trail (called by the engine).
  void Advance();

 private:
  struct Point {
    Vector3 position;
    int64_t bornNs;
  };

  float time_ = 5;
  float minVertexDistance_ = 0.1f;
  bool emitting_ = true;
  bool autodestruct_ = false;
  std::vector<Point> points_;
};

}  // namespace Engine
