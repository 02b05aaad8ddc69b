/*
 * Formats a ray by passing one number format on to both of its vectors.
 */
#include "engine/maths/Ray.hpp"

namespace Engine {

std::string Ray::ToString() const { return ToString("F2"); }

std::string Ray::ToString(std::string_view format) const {
  return "Origin: " + origin_.ToString(format) + ", Dir: " + direction_.ToString(format);
}

}  // namespace Engine
