#pragma once
#include <cstdint>
#include <vector>

#include "engine/maths/Vector2.hpp"

namespace Engine::DragPath {

// Where a drag along the path (straight pieces, covered in equal steps) is after `step` of `steps`
// moves: the path's end at the last one. The path is not empty.
Vector2 PointAfter(const std::vector<Vector2>& path, int32_t step, int32_t steps);

}  // namespace Engine::DragPath
