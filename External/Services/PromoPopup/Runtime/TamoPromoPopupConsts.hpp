#pragma once
#include <string_view>

#include "External/Services/PromoPopup/Runtime/PromoPopup.hpp"
#include "External/Services/PromoPopup/Runtime/TamoPromoPopupResources.hpp"
#include "External/Services/PromoPopup/Runtime/TamoPromoPopupSprite.hpp"

// Build-generated constants of the promo popup, as the start-up registry and the game read them.
namespace Quillon::Builder::CodeGen::TamoPromoPopupConsts {

// TamoPromoPopupResources::popupTemplate.
inline PromoPopup* popupTemplate() { return TamoPromoPopupResources::popupTemplate(); }
// TamoPromoPopupSprite::resource.
inline Engine::Handle<Engine::Sprite> promoPopupSprite() { return TamoPromoPopupSprite::resource(); }
inline constexpr PromoPopup::ButtonType buttonType = TamoPromoPopupResources::buttonType;
inline constexpr bool showButtonVisual = TamoPromoPopupResources::showButtonVisual;
inline constexpr PromoPopup::ShowAt showAt = TamoPromoPopupResources::showAt;
inline std::string_view clickUrl() { return TamoPromoPopupResources::clickUrl(); }

}  // namespace Quillon::Builder::CodeGen::TamoPromoPopupConsts
