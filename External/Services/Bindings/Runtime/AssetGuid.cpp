/*
 * Marks the stored address as a field that must not be empty and supplies the hash of an asset id.
 */
#include "External/Services/Bindings/Runtime/AssetGuid.hpp"

#include "support/Equality.hpp"

namespace Quillon::Services::Bindings {

const std::vector<Validation::MarkedField>& AssetGuid<>::FieldMarkers() {
  static const std::vector<Validation::MarkedField> markers{{"_address", Validation::NonEmptyAttribute()}};
  return markers;
}

// Uses the address text alone, which both comparisons also rely on, so equal ids get equal hashes.
int32_t AssetGuid<>::GetHashCode() const { return Support::Hash(_address); }

}  // namespace Quillon::Services::Bindings
