/*
 * Looks up the popup template and a sprite in the resources by fixed names; nothing is kept here,
 * so each call asks the resources again.
 */
#include "External/Services/PromoPopup/Runtime/TamoPromoPopupConsts.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/scenes/Resources.hpp"

namespace TamoPromoPopupConsts {

PromoPopup* popupTemplate() {
  Engine::GameObject* root = Engine::Resources::Load<Engine::GameObject>("PromoPopup");
  // A missing template gives null here instead of a call through a null root.
  return root != nullptr ? root->GetComponent<PromoPopup>() : nullptr;
}

Engine::Handle<Engine::Sprite> promoPopupSprite() {
  return Engine::Handle<Engine::Sprite>(Engine::Resources::Load<Engine::Sprite>("PromoPopupSprite"));
}

}  // namespace TamoPromoPopupConsts
