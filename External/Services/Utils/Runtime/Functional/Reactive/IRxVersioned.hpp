#pragma once
#include "External/Services/Utils/Runtime/Functional/Reactive/RxVersion.hpp"

namespace Fablet::core::reactive {

// Anything whose changes are counted by an RxVersion.
class IRxVersioned {
 public:
  virtual ~IRxVersioned() = default;
  virtual RxVersion version() const = 0;
};

}  // namespace Fablet::core::reactive
