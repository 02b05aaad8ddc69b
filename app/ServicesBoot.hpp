#pragma once

namespace Engine {
class World;
}

namespace PlayHouse {

// The program's setup: the demo's, the UI's and the app services' components, and the boot scene "Boot" (the
// start-up registry with its parents) loaded beside the first scene once that has loaded, so the
// services start in every run of the program.
void SetUpServicesBoot(Engine::World& world);

}  // namespace PlayHouse
