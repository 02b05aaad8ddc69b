/*
 * Finds a point on a path of straight pieces, giving each piece an equal share of the steps
 * whatever its length.
 */
#include "engine/input/DragPath.hpp"

#include <algorithm>

namespace Engine::DragPath {

Vector2 PointAfter(const std::vector<Vector2>& path, int32_t step, int32_t steps) {
  float pieces = static_cast<float>(path.size() - 1);
  // With 3 points, step 3 of 4 gives 2 x 3 / 4 = 1.5, halfway along the second piece.
  float along = pieces * static_cast<float>(step) / static_cast<float>(std::max(steps, 1));
  auto piece = std::min(static_cast<size_t>(along), path.size() - 1);
  return piece + 1 < path.size()
             ? Vector2::LerpUnclamped(path[piece], path[piece + 1], along - static_cast<float>(piece))
             : path.back();
}

}  // namespace Engine::DragPath
