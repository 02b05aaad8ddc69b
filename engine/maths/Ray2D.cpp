/*
 * Formats a 2D ray by passing one number format on to both vectors.
 */
#include "engine/maths/Ray2D.hpp"

namespace Engine {

std::string Ray2D::ToString() const { return ToString("F2"); }

std::string Ray2D::ToString(std::string_view format) const {
  return "Origin: " + origin_.ToString(format) + ", Dir: " + direction_.ToString(format);
}

}  // namespace Engine
