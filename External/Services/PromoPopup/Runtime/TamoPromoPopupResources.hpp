#pragma once
#include <string_view>

#include "External/Services/PromoPopup/Runtime/PromoPopup.hpp"

// Build-generated resources and settings of the promo popup.
namespace Quillon::Builder::CodeGen::TamoPromoPopupResources {

// The PromoPopup on the root of the resource template "PromoPopup"; null when the build has none.
PromoPopup* popupTemplate();
inline constexpr PromoPopup::ButtonType buttonType = PromoPopup::ButtonType::Download;
inline constexpr PromoPopup::ShowAt showAt = PromoPopup::ShowAt::FirstSessionWhenReturnedToMapSecondTime;
inline constexpr bool showButtonVisual = false;
// The promoted app's store link: the build setting PROMO_POPUP_CLICK_URL.
std::string_view clickUrl();

}  // namespace Quillon::Builder::CodeGen::TamoPromoPopupResources
