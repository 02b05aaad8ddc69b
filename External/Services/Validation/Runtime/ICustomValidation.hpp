#pragma once
#include <memory>

#include "External/Services/Validation/Runtime/IError.hpp"
#include "support/Seq.hpp"

namespace Validation {

// An object that checks its own stored set-up; the findings are produced lazily, afresh on every
// traversal; an empty sequence means no finding.
class ICustomValidation {
 public:
  virtual ~ICustomValidation() = default;
  virtual Support::Seq<std::shared_ptr<ICustomError>> Validate() = 0;
};

}  // namespace Validation
