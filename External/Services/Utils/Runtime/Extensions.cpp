/*
 * Shortens text by its UTF-16 length and turns float seconds into a time span, leaving the
 * counting and conversion to the support library.
 */
#include "External/Services/Utils/Runtime/Extensions.hpp"

#include "support/Utf16.hpp"

namespace Quillon::Services::Utils::Extensions {

std::string Truncate(std::string_view value, int32_t maxLength) {
  if (value.empty()) return std::string(value);
  int32_t length = Support::Utf16::Length(value);
  if (maxLength >= length) return std::string(value);
  // A negative maxLength always gets here, since a length is never below zero.
  if (maxLength < 0) throw Support::ArgumentOutOfRangeException("length", "Length cannot be less than zero.");
  return Support::Utf16::Substring(value, 0, maxLength);
}

Support::TimeSpan ToTimeSpanSeconds(float seconds) { return Support::TimeSpan::FromSeconds(static_cast<double>(seconds)); }

}  // namespace Quillon::Services::Utils::Extensions
