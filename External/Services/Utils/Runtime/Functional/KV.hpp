#pragma once
#include <type_traits>
#include <utility>

// Builds the key-value pairs that the hash maps hold.
namespace Quillon::Services::Functional::KV {

template <class K, class V>
std::pair<std::decay_t<K>, std::decay_t<V>> A(K&& key, V&& value) {
  return {std::forward<K>(key), std::forward<V>(value)};
}

}  // namespace Quillon::Services::Functional::KV
