#pragma once
#include "engine/maths/Rect.hpp"
#include "engine/maths/Vector2.hpp"

namespace Quillon::Services::Utils::RectUtils {

// The rectangle of the given width and height centred on center.
Engine::Rect FromCenter(Engine::Vector2 center, Engine::Vector2 size);

}  // namespace Quillon::Services::Utils::RectUtils
