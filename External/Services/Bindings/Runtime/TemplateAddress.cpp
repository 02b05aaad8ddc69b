/*
 * Gives the text and hash of the address; absent and empty print alike, though Equals tells them
 * apart.
 */
#include "External/Services/Bindings/Runtime/TemplateAddress.hpp"

#include "support/Equality.hpp"

namespace Quillon::Services::Bindings {

std::string TemplateAddress::ToString() const { return "TemplateAddress(" + v_.value_or("") + ")"; }

int32_t TemplateAddress::GetHashCode() const { return Support::Hash(v_) ^ 6749; }

}  // namespace Quillon::Services::Bindings
