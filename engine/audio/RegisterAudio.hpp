#pragma once

namespace Engine {

class ComponentRegistry;

// Makes audio part of the current World: registers AudioSource and AudioListener with the registry
// and loads ".audio.json" resources as AudioClip assets. Called once per World, by its host.
void RegisterAudio(ComponentRegistry& registry);

}  // namespace Engine
