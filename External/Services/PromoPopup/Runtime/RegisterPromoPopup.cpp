/*
 * Ties the component type PromoPopup to the name "PromoPopup" in the registry the caller passes.
 */
#include "External/Services/PromoPopup/Runtime/RegisterPromoPopup.hpp"

#include "External/Services/PromoPopup/Runtime/PromoPopup.hpp"
#include "engine/core/ComponentRegistry.hpp"

void RegisterPromoPopupComponents(Engine::ComponentRegistry& registry) { registry.Register<PromoPopup>("PromoPopup"); }
