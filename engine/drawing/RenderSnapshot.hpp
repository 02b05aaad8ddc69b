#pragma once
#include <cstdint>
#include <vector>

#include "engine/drawing/DrawItem.hpp"
#include "engine/maths/Rect.hpp"

namespace Engine {
class Camera;
}

namespace Engine::Render {

// The flattened draw list of one view: what a camera sees (its world items and the canvases it
// draws) or the overlay canvases over the screen, in draw order, with their geometry in target
// pixels. A value: it points at the textures it draws, which must live while it is drawn.
struct RenderSnapshot {
  int32_t width = 0;  // the target's pixels
  int32_t height = 0;
  Rect viewport;  // where the view lies in the target, in pixels
  bool clearColor = false;
  Color background;
  std::vector<DrawItem> items;
  std::vector<DrawVertex> vertices;
  std::vector<uint32_t> indices;
  std::vector<char32_t> glyphs;
};

// What the camera draws into its target (its targetTexture, else the screen): the world items of
// the layers in its cullingMask that reach its view, back to front by sorting layer, sorting order,
// then distance (the farther first), and the canvases it draws (screen-space canvases of this camera
// and world canvases, each sorted as one item at its plane); particles are not drawn. Main thread only.
RenderSnapshot BuildSnapshot(const Camera& camera);
// The same into `snapshot`, whose storage is reused: no allocation once it has the room.
void BuildSnapshot(const Camera& camera, RenderSnapshot& snapshot);
// Orthographic views gather their renderers from the enabled ones, leaving out sprites whose bounds
// lie beyond the view, and order them as a walk of every object of every scene would; true makes
// them walk (what perspective views do). The same snapshot either way; for tests that compare the
// two. Per thread.
void SetGatherByWalk(bool walk);
// The overlay canvases (and camera canvases without a camera) over a screen of the given size, by
// sorting order.
RenderSnapshot BuildOverlaySnapshot(int32_t width, int32_t height);

}  // namespace Engine::Render
