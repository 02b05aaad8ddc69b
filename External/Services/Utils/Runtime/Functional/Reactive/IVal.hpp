#pragma once

namespace Fablet::core::reactive {

// A value that can be read.
template <class A>
class IVal {
 public:
  virtual ~IVal() = default;
  virtual A value() const = 0;
};

}  // namespace Fablet::core::reactive
