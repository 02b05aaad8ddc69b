/*
 * Fixes the array serializer's element type to text by handing the base an identity serializer for
 * the elements.
 */
#include "External/Services/Utils/Runtime/persistence/StringArraySerializer.hpp"

#include "External/Services/Utils/Runtime/persistence/IdentitySerializer.hpp"

namespace Quillon::Services::Utils {

StringArraySerializer::StringArraySerializer()
    : ArrayStringSerializer<std::string>(std::make_shared<const IdentitySerializer<std::string>>()) {}

}  // namespace Quillon::Services::Utils
