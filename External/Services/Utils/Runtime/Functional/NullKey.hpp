#pragma once
#include <memory>
#include <type_traits>

#include "support/Exceptions.hpp"

namespace Quillon::Services::Collections::detail {

template <class K>
struct IsSharedPointer : std::false_type {};
template <class T>
struct IsSharedPointer<std::shared_ptr<T>> : std::true_type {};

// The hash maps refuse a null key, as the platform's do: ArgumentNullException for an empty pointer.
template <class K>
void ThrowIfNullKey(const K& key) {
  if constexpr (IsSharedPointer<K>::value) {
    if (!key) throw Support::ArgumentNullException("key");
  }
}

}  // namespace Quillon::Services::Collections::detail
