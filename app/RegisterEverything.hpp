#pragma once

namespace Engine {
class World;
}

namespace PlayHouse {

// Registers every component and stored kind that content can name, once per World (which must be
// the current one): the engine's modules, the utility layer's libraries, the stored timelines and
// toggle elements, the bindings, the validation samples and the app services with the shell.
void RegisterEverything(Engine::World& world);

}  // namespace PlayHouse
