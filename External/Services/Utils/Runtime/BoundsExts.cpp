/*
 * Joins two boxes through their corners. On one axis, 0 to 2 and 4 to 10 give centre 5 and extent
 * 5, covering the gap too.
 */
#include "External/Services/Utils/Runtime/BoundsExts.hpp"

#include "engine/maths/Vector3.hpp"

namespace Exts::BoundsExts {

Engine::Bounds Encapsulated(const Engine::Bounds& b1, const Engine::Bounds& b2) {
  Engine::Vector3 min = Engine::Vector3::Min(b1.min(), b2.min());
  Engine::Vector3 max = Engine::Vector3::Max(b1.max(), b2.max());
  Engine::Bounds box;
  box.set_center((min + max) * 0.5f);
  box.set_extents((max - min) * 0.5f);
  return box;
}

}  // namespace Exts::BoundsExts
