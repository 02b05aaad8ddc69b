/*
 * Joins a fixed prefix with the argument names of both types, listed through a tuple, to give a
 * pair type its short and its full name.
 */
#pragma once
#include <string>
#include <tuple>
#include <utility>

#include "support/TypeName.hpp"

namespace Support {

// A key-value pair prints as the platform's pair: "KeyValuePair<Int32,String>",
// "System.Collections.Generic.KeyValuePair<System.Int32,System.String>".
template <class K, class V>
struct TypeName<std::pair<K, V>> {
  static const std::string& name() {
    // Built once per pair type, on the first call; later calls return a reference to the same
    // string.
    static const std::string value = "KeyValuePair<" + detail::ArgumentNames<std::tuple<K, V>, false>::Of() + ">";
    return value;
  }
  static const std::string& fullName() {
    static const std::string value =
        "System.Collections.Generic.KeyValuePair<" + detail::ArgumentNames<std::tuple<K, V>, true>::Of() + ">";
    return value;
  }
};

}  // namespace Support
