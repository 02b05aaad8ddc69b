#pragma once
#include <string_view>

#include "External/Services/Bindings/Runtime/AssetObjectMarkerTypeName.hpp"
#include "engine/scenes/AssetObject.hpp"

namespace Rework {

// An asset object used as a marker.
class AssetObjectMarkerType : public Engine::AssetObject {
 public:
  static constexpr std::string_view typeNamespace = "Rework", typeName = "AssetObjectMarkerType";

  // A new name of this asset, made on every call.
  AssetObjectMarkerTypeName markerTypeName() const { return AssetObjectMarkerTypeName(*this); }
};

}  // namespace Rework
