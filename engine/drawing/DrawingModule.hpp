#pragma once

namespace Engine {

class World;

// Installs the drawing behind Camera::Render for the World (Drawing::RenderToTarget), so every
// enabled camera with a target texture draws real pixels into it at the end of each frame, after the
// UI's layout and mesh rebuild. Costs nothing while no camera has a target.
void RegisterDrawingModule(World& world);

}  // namespace Engine
