#pragma once
#include <memory>
#include <type_traits>

#include "support/Equality.hpp"
#include "support/Exceptions.hpp"

// The static class `RxBase`.
namespace Fablet::core::reactive::RxBase {

// The one way reactive values store a value: newValue replaces oldValue only when the comparer calls
// them different, so an equal but distinct object never replaces the stored one. True on a change.
template <class T>
bool CompareAndSet(const std::shared_ptr<const Support::IEqualityComparer<std::type_identity_t<T>>>& comparer,
                   T& oldValue, const std::type_identity_t<T>& newValue) {
  if (Support::NotNull(comparer)->Equals(oldValue, newValue)) return false;
  oldValue = newValue;
  return true;
}

// CompareAndSet where a null comparer stands for the default equality, which is then called directly
// instead of through the comparer's virtual call (for values read on hot paths).
template <class T>
bool CompareAndSetOrDefault(const Support::IEqualityComparer<std::type_identity_t<T>>* comparer, T& oldValue,
                            const std::type_identity_t<T>& newValue) {
  if (comparer ? comparer->Equals(oldValue, newValue) : Support::Equal(oldValue, newValue)) return false;
  oldValue = newValue;
  return true;
}

}  // namespace Fablet::core::reactive::RxBase
