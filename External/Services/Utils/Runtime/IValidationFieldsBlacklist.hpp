#pragma once
#include <string>
#include <vector>

namespace Quillon::Services::Utils {

// Names the stored fields of an object that the editor's object validator skips for the object in
// its current state (the payload fields of the variants not in use, for example).
class IValidationFieldsBlacklist {
 public:
  virtual ~IValidationFieldsBlacklist() = default;
  virtual std::vector<std::string> BlacklistedValidationFields() const = 0;
};

}  // namespace Quillon::Services::Utils
