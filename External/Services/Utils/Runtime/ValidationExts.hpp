#pragma once
#include "External/Services/Utils/Runtime/ErrorCategory.hpp"

// What a validation finding means for a build. Both throw ExhaustiveMatchException outside 0 to 24.
namespace ValidationExts {

// True for Critical_Exception only.
bool ValidationFailedItIsImpossibleToMakeBuild(ErrorCategory c);
// True for every Critical_ and TodoForRelease_ category (0 to 18).
bool NeedsToBeFixedForReleaseBuild(ErrorCategory c);

}  // namespace ValidationExts
