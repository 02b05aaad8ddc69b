#pragma once

namespace Engine {
class ComponentRegistry;
}

// Registers the promo popup by name; once per World, by its host.
void RegisterPromoPopupComponents(Engine::ComponentRegistry& registry);
