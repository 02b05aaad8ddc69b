#pragma once

namespace Engine {
class ComponentRegistry;
}

// Register by name the music room's instruments and lights, and the sport room's toys; called by
// RegisterGamePropsComponents.
void RegisterMusicPropsComponents(Engine::ComponentRegistry& registry);
void RegisterSportPropsComponents(Engine::ComponentRegistry& registry);
