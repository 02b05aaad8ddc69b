/*
 * Throws the exceptions for misused futures; none of these functions returns, so a caller such as
 * Await can end on one without a result.
 */
#include "External/Services/Utils/Runtime/Functional/FpLibFuture/FutureErrors.hpp"

#include "support/Exceptions.hpp"
#include "support/Format.hpp"

namespace Fablet::core::concurrent::detail {

void ThrowDeveloperError() { throw Support::Exception("developer error"); }

void ThrowUnreachable() { throw Support::Exception("unreachable"); }

void ThrowUnknownKind() { throw Support::ArgumentOutOfRangeException(); }

void ThrowNullHeapFuture(const char* parameter) { throw Support::ArgumentNullException(parameter); }

void ThrowAlreadyCompleted(std::string_view offered, std::string_view held) {
  // Offering 5 to a future that holds 3 gives: Trying to complete future with "5" but it is
  // already completed with "3".
  throw Support::Exception(
      Support::Format("Trying to complete future with \"{0}\" but it is already completed with \"{1}\"", offered, held));
}

}  // namespace Fablet::core::concurrent::detail
