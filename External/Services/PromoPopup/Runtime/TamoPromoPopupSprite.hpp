#pragma once
#include "engine/core/Handle.hpp"
#include "engine/render/Sprite.hpp"

// The build's picture of the promo popup.
namespace Quillon::Builder::CodeGen::TamoPromoPopupSprite {

// The sprite resource "Builder-Generated/TamoPromoPopup"; empty when the build has none.
Engine::Handle<Engine::Sprite> resource();

}  // namespace Quillon::Builder::CodeGen::TamoPromoPopupSprite
