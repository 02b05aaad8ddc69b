#pragma once
#include <string>

#include "support/TypeName.hpp"

namespace Support {

// The platform's disposable interface: something that can be undone or released later. Reached by
// several paths in the reactive layer, so every class derives from it `public virtual`.
class IDisposable {
 public:
  virtual ~IDisposable() = default;
  virtual void Dispose() = 0;
};

// The interface's own name only: a derived class without a name of its own is still a compile error.
template <>
struct TypeName<IDisposable> {
  static const std::string& name() {
    static const std::string value = "IDisposable";
    return value;
  }
  static const std::string& fullName() {
    static const std::string value = "System.IDisposable";
    return value;
  }
};

}  // namespace Support
