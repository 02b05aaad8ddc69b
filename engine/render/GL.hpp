#pragma once
#include "engine/maths/Color.hpp"

namespace Engine {

// Immediate drawing calls on the active render texture (RenderTexture::active).
class GL {
 public:
  // Fills the active render texture with the colour when clearColor; nothing when the screen is
  // active (it keeps no pixels). Depth is not kept.
  static void Clear(bool clearDepth, bool clearColor, Color backgroundColor, float depth = 1.0f);
};

}  // namespace Engine
