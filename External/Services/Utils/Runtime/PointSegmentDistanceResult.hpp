#pragma once
#include "engine/maths/Vector2.hpp"

namespace Quillon::Services::Utils {

// The closest point of a segment to a point (Segments::PointDistanceToSegment and its squared form).
struct PointSegmentDistanceResult {
  Engine::Vector2 Position;  // the closest point of the segment
  float Distance = 0;        // to Position, squared or not as the producing call says
  float Proc = 0;            // the parameter along the segment, not clamped to 0..1
};

}  // namespace Quillon::Services::Utils
