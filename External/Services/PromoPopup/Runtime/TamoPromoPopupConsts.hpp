#pragma once
#include "External/Services/PromoPopup/Runtime/PromoPopup.hpp"

// Build constants of the promo popup.
namespace TamoPromoPopupConsts {

// The PromoPopup template of the build (the resource "PromoPopup"); null when the build has none.
PromoPopup* popupTemplate();
// The popup's picture; empty when the build sets none.
Engine::Handle<Engine::Sprite> promoPopupSprite();
inline constexpr PromoPopup::ButtonType buttonType = PromoPopup::ButtonType::Close;
inline constexpr bool showButtonVisual = true;
inline constexpr PromoPopup::ShowAt showAt = PromoPopup::ShowAt::Startup;

}  // namespace TamoPromoPopupConsts
