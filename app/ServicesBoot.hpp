#pragma once

namespace Engine {
class World;
}

namespace PlayHouse {

// The program's setup: every component content can name (RegisterEverything) and the demo's, the app
// services' hook before the first scene loads, and the boot scene "Boot" (the start-up registry with
// its parents) loaded beside the first scene once that has loaded, so the services start in every run
// of the program.
void SetUpServicesBoot(Engine::World& world);

}  // namespace PlayHouse
