#pragma once
#include <string_view>

namespace Fablet::core::data {

// Added for caller information: the name of the member that a compiler-made function signature
// (std::source_location::function_name()) names, as a view into that signature. "void
// Ns::Foo::Bar(int) const" gives "Bar"; a lambda gives its enclosing function; an operator gives
// "operator==", "operator()" and the like.
std::string_view CallerMemberName(std::string_view functionName);

}  // namespace Fablet::core::data
