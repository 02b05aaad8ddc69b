/*
 * Logs the exception being handled, with a message that the waiting request is lost.
 */
#include "External/Services/Utils/Runtime/Functional/Async/ASyncOneAtATime.hpp"

#include <exception>

#include "External/Services/Utils/Runtime/Log.hpp"
#include "support/ExceptionRef.hpp"
#include "support/Exceptions.hpp"

namespace Fablet::core::concurrent::detail {

void LogWaitingRequestFailure() {
  static constexpr std::string_view message =
      "ASyncNAtATimeQueue: a waiting request failed to start and will never complete";
  try {
    // Rethrown only to sort it by type; with no exception being handled, this would end the
    // program through std::terminate.
    throw;
  } catch (const std::exception&) {
    Log::Exception(Support::ExceptionRef::Current(), "message", message);
  } catch (...) {
    Log::Exception(Support::ExceptionRef::Make<Support::Exception>("Unknown exception"), "message", message);
  }
}

}  // namespace Fablet::core::concurrent::detail
