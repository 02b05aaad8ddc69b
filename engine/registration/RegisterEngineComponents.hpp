#pragma once

namespace Engine {

class World;

// Registers every engine module's components and asset kinds with the World, which must be the
// current one: render (with its assets), cameras, animation, 2D physics (with its trigger pass and
// queries), the 3D box collider, audio, the UI toolkit, the drawing behind Camera::Render, and the
// input script steps of the UI and the debug panel (the input module's own steps need no registration).
// The program runner and WorldTest call it for every World they make.
void RegisterEngineComponents(World& world);

}  // namespace Engine
