#pragma once

namespace Engine {
class World;
}

namespace PlayHouse {

// The program's setup of each World, before the project settings are read: the services boot
// (SetUpServicesBoot, which registers everything content can name) and the parallel JSON reader's
// pool set-up before the first scene loads.
void SetUpProgram(Engine::World& world);

}  // namespace PlayHouse
