#pragma once
#include <string>
#include <vector>

#include "support/TypeName.hpp"

namespace Support {

// A list held as an array prints as the platform prints arrays: "Int32[]", "System.Int32[]".
template <class T>
struct TypeName<std::vector<T>> {
  static const std::string& name() {
    static const std::string value = TypeName<T>::name() + "[]";
    return value;
  }
  static const std::string& fullName() {
    static const std::string value = TypeName<T>::fullName() + "[]";
    return value;
  }
};

}  // namespace Support
