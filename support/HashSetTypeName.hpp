#pragma once
#include <string>
#include <tuple>

#include "support/HashSet.hpp"
#include "support/TypeName.hpp"

namespace Support {

// A HashSet prints as the platform's generic set: "HashSet<String>",
// "System.Collections.Generic.HashSet<System.String>".
template <class T, class Eq, class Hash>
struct TypeName<HashSet<T, Eq, Hash>> {
  static const std::string& name() {
    static const std::string value = "HashSet<" + TypeName<T>::name() + ">";
    return value;
  }
  static const std::string& fullName() {
    static const std::string value = "System.Collections.Generic.HashSet<" + TypeName<T>::fullName() + ">";
    return value;
  }
};

}  // namespace Support
