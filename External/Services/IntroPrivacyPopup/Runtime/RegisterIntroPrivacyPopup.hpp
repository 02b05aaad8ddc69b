#pragma once

namespace Engine {
class ComponentRegistry;
}

// Registers the privacy notice and button by name; once per World, by its host.
void RegisterIntroPrivacyPopupComponents(Engine::ComponentRegistry& registry);
