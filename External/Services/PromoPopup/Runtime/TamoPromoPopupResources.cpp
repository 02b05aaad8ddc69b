/*
 * Fetches the popup template from the resources and passes on the store link held by
 * PromoPopupLinks; no result is kept between calls.
 */
#include "External/Services/PromoPopup/Runtime/TamoPromoPopupResources.hpp"

#include "External/Services/PromoPopup/Runtime/PromoPopupLinks.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/scenes/Resources.hpp"

namespace Quillon::Builder::CodeGen::TamoPromoPopupResources {

PromoPopup* popupTemplate() {
  Engine::GameObject* root = Engine::Resources::Load<Engine::GameObject>("PromoPopup");
  // The null test comes first because GetComponent needs an existing root.
  return root != nullptr ? root->GetComponent<PromoPopup>() : nullptr;
}

std::string_view clickUrl() { return PromoPopupLinks::clickUrl; }

}  // namespace Quillon::Builder::CodeGen::TamoPromoPopupResources
