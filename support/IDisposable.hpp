#pragma once
#include <string_view>

namespace Support {

// The platform's disposable interface: something that can be undone or released later. Reached by
// several paths in the reactive layer, so every class derives from it `public virtual`.
class IDisposable {
 public:
  static constexpr std::string_view typeNamespace = "System", typeName = "IDisposable";

  virtual ~IDisposable() = default;
  virtual void Dispose() = 0;
};

}  // namespace Support
