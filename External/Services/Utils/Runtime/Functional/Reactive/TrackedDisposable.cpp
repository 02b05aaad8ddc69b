#include "External/Services/Utils/Runtime/Functional/Reactive/TrackedDisposable.hpp"

#include "support/Equality.hpp"
#include "support/TypeName.hpp"

namespace Fablet::core::reactive {

bool TrackedDisposable::Equals(const TrackedDisposable& other) const {
  return Support::Equal(disposable_, other.disposable_);
}

int32_t TrackedDisposable::GetHashCode() const { return Support::Hash(disposable_); }

std::string TrackedDisposable::ToString() const { return Support::TypeName<TrackedDisposable>::fullName(); }

}  // namespace Fablet::core::reactive
