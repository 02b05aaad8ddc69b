/*
 * Classifies categories by their numeric value, after a shared range check. The order of the
 * enum's members therefore matters: a reordering changes the answers.
 */
#include "External/Services/Utils/Runtime/ValidationExts.hpp"

#include <string>

#include "support/Exceptions.hpp"

namespace ValidationExts {
namespace {
// Tests only the two ends, which relies on the values between them having no gaps.
void RequireMember(ErrorCategory c) {
  const auto value = static_cast<int32_t>(c);
  if (value < 0 || value > static_cast<int32_t>(ErrorCategory::Suggestion_ButWeReallyNeedToFixIt))
    throw Support::ExhaustiveMatchException(std::to_string(value));
}
}  // namespace

bool ValidationFailedItIsImpossibleToMakeBuild(ErrorCategory c) {
  RequireMember(c);
  return c == ErrorCategory::Critical_Exception;
}

bool NeedsToBeFixedForReleaseBuild(ErrorCategory c) {
  RequireMember(c);
  return static_cast<int32_t>(c) <= static_cast<int32_t>(ErrorCategory::TodoForRelease_BadSetupImpactsPerformance);
}

}  // namespace ValidationExts
