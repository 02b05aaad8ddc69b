/*
 * Derives the hash from the stored value through the PositionHash helper.
 */
#include "External/Services/Utils/Runtime/ViewportPosition.hpp"

#include "External/Services/Utils/Runtime/PositionHash.hpp"

int32_t ViewportPosition::GetHashCode() const { return PositionHash::Of(_value); }
