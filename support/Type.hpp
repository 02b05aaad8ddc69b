#pragma once
#include <string>

#include "support/TypeName.hpp"

namespace Support {

// A runtime type, for hierarchies whose runtime type names are printed (virtual GetType()).
struct Type {
  std::string name;
  std::string fullName;
  friend bool operator==(const Type& a, const Type& b) { return a.fullName == b.fullName; }
};

template <class T>
const Type& TypeOf() {
  static const Type type{TypeName<T>::name(), TypeName<T>::fullName()};
  return type;
}

}  // namespace Support
