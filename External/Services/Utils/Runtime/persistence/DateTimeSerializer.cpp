/*
 * Stores an instant as the decimal text of its tick count and rebuilds it from that text.
 */
#include "External/Services/Utils/Runtime/persistence/DateTimeSerializer.hpp"

#include "support/NumberText.hpp"
#include "support/Parse.hpp"

namespace Quillon::Services::Utils {

Functional::Option<Support::DateTime> DateTimeSerializer::Read(const std::string& value) const {
  int64_t ticks = 0;
  // The range test runs only on a parsed number and before the constructor, so a count that
  // IsValidTicks rejects gives None.
  if (!Support::TryParseInt64(value, ticks) || !Support::DateTime::IsValidTicks(ticks)) return Functional::None::_;
  return Functional::Option<Support::DateTime>::Some(Support::DateTime(ticks));
}

std::string DateTimeSerializer::Write(const Support::DateTime& value) const {
  return Support::IntegerText(value.Ticks());
}

}  // namespace Quillon::Services::Utils
