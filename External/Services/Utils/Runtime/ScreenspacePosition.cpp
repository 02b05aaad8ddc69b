/*
 * Delegates the hash to PositionHash, fed with all of the wrapped value.
 */
#include "External/Services/Utils/Runtime/ScreenspacePosition.hpp"

#include "External/Services/Utils/Runtime/PositionHash.hpp"

int32_t ScreenspacePosition::GetHashCode() const { return PositionHash::Of(_value); }
