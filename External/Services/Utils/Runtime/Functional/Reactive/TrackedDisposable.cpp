/*
 * Gives the table entry a text made from its type alone, whatever disposable it holds.
 */
#include "External/Services/Utils/Runtime/Functional/Reactive/TrackedDisposable.hpp"

#include "support/TypeName.hpp"

namespace Fablet::core::reactive {

std::string TrackedDisposable::ToString() const { return Support::TypeName<TrackedDisposable>::fullName(); }

}  // namespace Fablet::core::reactive
