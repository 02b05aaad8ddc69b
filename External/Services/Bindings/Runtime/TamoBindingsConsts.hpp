#pragma once
#include "External/Services/Bindings/Runtime/RemoteConfigResource.hpp"

// Build-generated constants of the bindings module.
namespace Quillon::Builder::CodeGen::TamoBindingsConsts {

// The same resource as RemoteConfigResource::resource().
inline Engine::TextAsset* remoteConfigResource() { return RemoteConfigResource::resource(); }

}  // namespace Quillon::Builder::CodeGen::TamoBindingsConsts
