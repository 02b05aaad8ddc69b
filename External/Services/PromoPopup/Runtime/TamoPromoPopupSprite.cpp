/*
 * Asks the resources for the popup's picture by its path on each call and wraps the result in a
 * handle.
 */
#include "External/Services/PromoPopup/Runtime/TamoPromoPopupSprite.hpp"

#include "engine/scenes/Resources.hpp"

namespace Quillon::Builder::CodeGen::TamoPromoPopupSprite {

Engine::Handle<Engine::Sprite> resource() {
  return Engine::Handle<Engine::Sprite>(Engine::Resources::Load<Engine::Sprite>("Builder-Generated/TamoPromoPopup"));
}

}  // namespace Quillon::Builder::CodeGen::TamoPromoPopupSprite
