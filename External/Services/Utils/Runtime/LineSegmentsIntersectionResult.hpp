#pragma once
#include "engine/maths/Vector2.hpp"

namespace Quillon::Services::Utils {

// Where two segments cross (Segments::SegmentToSegmentIntersection).
struct LineSegmentsIntersectionResult {
  Engine::Vector2 Position;  // the crossing; zero when they do not intersect
  bool Intersects = false;
};

}  // namespace Quillon::Services::Utils
