/*
 * Turns the unit value into text using the full name registered for its type.
 */
#include "External/Services/Utils/Runtime/Functional/Unit.hpp"

#include "support/TypeName.hpp"

namespace Quillon::Services::Functional {

std::string Unit::ToString() const { return Support::TypeName<Unit>::fullName(); }

}  // namespace Quillon::Services::Functional
