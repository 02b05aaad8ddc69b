/*
 * Writes the address as text and hashes it; an absent value prints like an empty one.
 */
#include "External/Services/Bindings/Runtime/SceneAddress.hpp"

#include "support/Equality.hpp"

namespace BundleSettings {

std::string SceneAddress::ToString() const { return "SceneAddress(" + _value.value_or("") + ")"; }

int32_t SceneAddress::GetHashCode() const { return Support::Hash(_value) ^ 6749; }

}  // namespace BundleSettings
