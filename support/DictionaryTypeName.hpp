/*
 * Spells the names from K and V and leaves out Eq and Hash, so maps differing only in those print
 * alike. Each text is built on first call and then returned by reference from a static.
 */
#pragma once
#include <string>
#include <tuple>

#include "support/Dictionary.hpp"
#include "support/TypeName.hpp"

namespace Support {

// A Dictionary prints as the platform's generic dictionary: "Dictionary<String,Int32>",
// "System.Collections.Generic.Dictionary<System.String,System.Int32>".
template <class K, class V, class Eq, class Hash>
struct TypeName<Dictionary<K, V, Eq, Hash>> {
  static const std::string& name() {
    static const std::string value = "Dictionary<" + detail::ArgumentNames<std::tuple<K, V>, false>::Of() + ">";
    return value;
  }
  static const std::string& fullName() {
    static const std::string value =
        "System.Collections.Generic.Dictionary<" + detail::ArgumentNames<std::tuple<K, V>, true>::Of() + ">";
    return value;
  }
};

}  // namespace Support
