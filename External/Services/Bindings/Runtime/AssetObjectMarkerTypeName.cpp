/*
 * Composes the name text once, at construction, so renaming the asset later changes neither an
 * existing name nor its hash.
 */
#include "External/Services/Bindings/Runtime/AssetObjectMarkerTypeName.hpp"

#include "External/Services/Bindings/Runtime/AssetObjectMarkerType.hpp"
#include "support/Equality.hpp"

namespace Rework {

AssetObjectMarkerTypeName::AssetObjectMarkerTypeName(const AssetObjectMarkerType& marker)
    : name_(marker.GetType().name + ":" + marker.name()) {}

int32_t AssetObjectMarkerTypeName::GetHashCode() const { return Support::Hash(name_) ^ 6749; }

}  // namespace Rework
