#pragma once
#include "External/Services/Utils/Runtime/Functional/Reactive/IVal.hpp"

namespace Fablet::core::reactive {

// A value that can be read and written.
template <class A>
class IRef : public virtual IVal<A> {
 public:
  virtual void set_value(A v) = 0;
};

}  // namespace Fablet::core::reactive
