#pragma once

namespace Engine {
class World;
}

namespace PlayHouse {

// The scene the program boots: the start-up registry with its parents and the game's level loader.
inline constexpr const char* kBootScene = "Boot";

// The program's setup: every component content can name (RegisterEverything), the app services' hook
// before the first scene loads, and the boot scene loaded beside the first scene once that has loaded
// when the first is another one, so the services start in every run of the program.
void SetUpServicesBoot(Engine::World& world);

}  // namespace PlayHouse
