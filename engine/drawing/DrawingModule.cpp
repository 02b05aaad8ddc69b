#include "engine/drawing/DrawingModule.hpp"

#include "engine/cameras/Camera.hpp"
#include "engine/core/World.hpp"
#include "engine/drawing/Drawing.hpp"
#include "engine/ui/CanvasUpdate.hpp"

namespace Engine {

void RegisterDrawingModule(World& /*world*/) {
  // The UI's end-of-frame step hooks in first, so cameras draw meshes rebuilt in the same frame.
  CanvasUpdate::Current();
  Camera::SetDrawFunction([](Camera& camera, bool atFrameEnd) { Drawing::RenderToTarget(camera, atFrameEnd); });
}

}  // namespace Engine
