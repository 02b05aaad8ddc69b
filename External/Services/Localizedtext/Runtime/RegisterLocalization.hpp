#pragma once

namespace Engine {
class ComponentRegistry;
}

// Registers "LanguageManager", "LocalizedText" and "LocalizedSprite" by name; once per World, by its host.
void RegisterLocalizationComponents(Engine::ComponentRegistry& registry);
