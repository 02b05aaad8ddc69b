/*
 * Fills the active render texture with one colour; both depth arguments are accepted and ignored.
 */
#include "engine/render/GL.hpp"

#include "engine/render/RenderTexture.hpp"

namespace Engine {

void GL::Clear(bool /*clearDepth*/, bool clearColor, Color backgroundColor, float /*depth*/) {
  if (RenderTexture* target = RenderTexture::active(); target && clearColor) target->Fill(Color32(backgroundColor));
}

}  // namespace Engine
