/*
 * Logs a key repeated among the stored pairs while the lookup is built, from texts the templated
 * caller has already made.
 */
#include "External/Services/Utils/Runtime/Functional/SerializableDictionaryBase.hpp"

#include "External/Services/Utils/Runtime/Log.hpp"
#include "support/Format.hpp"

namespace Quillon::Services::Collections::detail {

void ReportDuplicateKey(const std::string& key, const std::string& kept, const std::string& skipped,
                        const Engine::Handle<Engine::Object>& context) {
  // Stored pairs (a, 1) and (a, 2) log already 1, new 2.
  Log::Error(Support::Format("Duplicate key `{0}` in {1}, already: `{2}` new: `{3}`. Ignoring.", key,
                             "ToDictionarySafe", kept, skipped),
             context);
}

}  // namespace Quillon::Services::Collections::detail
