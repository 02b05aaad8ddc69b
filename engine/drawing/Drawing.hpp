#pragma once
#include <string>
#include <string_view>

#include "engine/images/ImageData.hpp"

namespace Engine {
class Camera;
}

// Pictures of the current World: cameras drawn into their target textures, the screen as the player
// sees it, and session shots written as PNG files. Main thread only; the rows are drawn on the World's
// pool, and the bytes do not depend on its size.
namespace Engine::Drawing {

// Draws the camera's view (Render::BuildSnapshot) into its target texture, created at its size
// first; nothing without a target. What Camera::Render does once RegisterDrawingModule has run.
void RenderToTarget(Camera& camera);
// The same; at a frame's end (atFrameEnd) a picture that overwrites the whole target and samples no
// render texture is owed to the target instead (RenderTexture::Owe): drawn, with the view as it was
// then, when the target's pixels are first used, and never when a newer picture replaces it unread.
void RenderToTarget(Camera& camera, bool atFrameEnd);
// The screen: black, then every enabled camera without a target texture by depth (then instance id),
// each clearing its viewport as its clear flags ask (the screen is opaque, so its background alpha
// counts as 1), then the overlay canvases; top row first, every pixel opaque. UI meshes are drawn as
// the last end-of-frame step built them.
Images::ImageData CaptureScreen();

// Where WriteShot puts its pictures for the current World; empty turns shots off.
void SetShotFolder(std::string folder);
const std::string& shotFolder();
// Writes CaptureScreen as "NNNN-<name>.png" into the shot folder (NNNN counting the World's shots from
// 0001; the name keeps letters, digits, '-' and '_', anything else becomes '_', at most 64 of them,
// "shot" when empty) and answers its path; empty, with a console error, when no folder is set or the
// file cannot be written.
std::string WriteShot(std::string_view name);

}  // namespace Engine::Drawing
