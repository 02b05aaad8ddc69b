/*
 * Builds the error lines for StoredValue's two failure cases, an unparsable slot and a refused
 * write, outside the template so that its header needs no logging include.
 */
#include "External/Services/Utils/Runtime/persistence/StoredValue.hpp"

#include "External/Services/Utils/Runtime/Log.hpp"
#include "support/Format.hpp"

namespace Quillon::Services::Utils::detail {

// Each Format call numbers its placeholders from 0, so {0} is the key in the first part and the
// default value in the second.
void LogParseError(std::string_view key, std::string_view stored, std::string_view defaultValue,
                   std::string_view sourceType, std::string_view storeType) {
  ::Log::Error(Support::Format("Error parsing: key={0}, result={1}. ", key, stored) +
               Support::Format("Falling back to default value={0}. SourceT={1}, StoreT={2}", defaultValue,
                               sourceType, storeType));
}

void LogWriteRefused(std::string_view key, std::string_view reason) {
  ::Log::Error(Support::Format("Error writing: key={0}. {1} Nothing was written.", key, reason));
}

}  // namespace Quillon::Services::Utils::detail
