/*
 * Converts a remote value's text to a boolean or a 64-bit integer on request, throwing a
 * FormatException that quotes the text when it does not fit.
 */
#include <algorithm>
#include <cctype>

#include "engine/ports/IRemoteConfig.hpp"
#include "support/Exceptions.hpp"
#include "support/Parse.hpp"

namespace Engine::Ports {

bool ConfigValue::BooleanValue() const {
  std::string lower = text_;
  // The unsigned char parameter matters: std::tolower is undefined for negative char values.
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  // The whole text must match: "TRUE" passes, " true" throws.
  if (lower == "true" || lower == "1") return true;
  if (lower == "false" || lower == "0") return false;
  throw Support::FormatException("The remote value \"" + text_ + "\" is not a boolean.");
}

int64_t ConfigValue::LongValue() const {
  int64_t value = 0;
  if (!Support::TryParseInt64(text_, value))
    throw Support::FormatException("The remote value \"" + text_ + "\" is not a 64-bit integer.");
  return value;
}

}  // namespace Engine::Ports
