#pragma once
#include "External/Services/Ads/Runtime/AdsManagerConfigResource.hpp"

// Build-generated constants of the ad system. Nothing reads the resource: the local ads
// configuration comes from the remote-configuration defaults.
namespace Quillon::Builder::CodeGen::TamoAdsConsts {

// The same resource as AdsManagerConfigResource::resource().
inline Engine::TextAsset* adManagerConfigResource() { return AdsManagerConfigResource::resource(); }

}  // namespace Quillon::Builder::CodeGen::TamoAdsConsts
