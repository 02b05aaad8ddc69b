/*
 * Turns a centre into a corner: centre (5, 5) with size (4, 2) starts at (3, 4).
 */
#include "External/Services/Utils/Runtime/RectUtils.hpp"

namespace Quillon::Services::Utils::RectUtils {

Engine::Rect FromCenter(Engine::Vector2 center, Engine::Vector2 size) {
  return {center.x - size.x / 2, center.y - size.y / 2, size.x, size.y};
}

}  // namespace Quillon::Services::Utils::RectUtils
