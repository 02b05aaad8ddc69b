/*
 * Joins the reference's text and the inner error's text into one finding; the constructors store
 * both pointers unchecked, so they pass Support::NotNull here.
 */
#include "External/Services/Validation/Runtime/Error.hpp"

#include "support/Exceptions.hpp"

namespace Validation {

std::string CustomErrorWithRef::AsString() const {
  return "Error in " + Support::NotNull(errorRef_)->AsString() + ": " + Support::NotNull(error_)->AsString();
}

ErrorCategory CustomErrorWithRef::category() const { return Support::NotNull(error_)->category(); }

}  // namespace Validation
