#pragma once

namespace Quillon::Services::Functional {

// A stored value that holds one of several variants and can drop the payloads of the variants that
// are not selected.
class IHasOptionalValue {
 public:
  virtual ~IHasOptionalValue() = default;
  virtual bool InvalidateValueIfNeeded() = 0;
};

}  // namespace Quillon::Services::Functional
