#pragma once

namespace Engine {
class World;
}

namespace PlayHouse {

// The program's setup of each World, before the project settings are read: the services boot
// (SetUpServicesBoot, which registers everything content can name), the parallel JSON reader's
// pool set-up before the first scene loads and the program's own script step "console-open".
void SetUpProgram(Engine::World& world);

}  // namespace PlayHouse
