/*
 * Reads a stored integer strictly as a bool: 1 and 0 are accepted, while 2 or -1 gives none.
 */
#include "External/Services/Utils/Runtime/persistence/BoolSerializer.hpp"

namespace Quillon::Services::Utils {

Functional::Option<bool> BoolSerializer::Read(const int32_t& value) const {
  if (value == 1) return Functional::Option<bool>::Some(true);
  if (value == 0) return Functional::Option<bool>::Some(false);
  return Functional::None::_;
}

}  // namespace Quillon::Services::Utils
