/*
 * Turns text into integers and floating-point numbers through two templates, one for each family,
 * which the public functions instantiate. Both clear the result first, trim the text, take off one
 * sign themselves and hand the rest to std::from_chars, which must consume it to the end. The sign
 * is applied last, to a magnitude already checked or saturated.
 */
#include "support/Parse.hpp"

#include <charconv>
#include <cmath>
#include <limits>

namespace Support {
namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  return text;
}

template <class Int>
bool TryParseInteger(std::string_view text, Int& result) {
  result = 0;
  text = Trim(text);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  // Only one sign is allowed: "+-5" fails here, as does a sign with nothing after it.
  if (text.empty() || text.front() == '+' || text.front() == '-') return false;
  // Parse the magnitude unsigned so that the minimum value parses too.
  using Unsigned = std::make_unsigned_t<Int>;
  Unsigned magnitude = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
  if (error != std::errc() || end != text.data() + text.size()) return false;
  // The negative side reaches one further: for int32_t the limit is 2147483647, or 2147483648
  // after a minus.
  const auto limit = static_cast<Unsigned>(std::numeric_limits<Int>::max()) + (negative ? 1u : 0u);
  if (magnitude > limit) return false;
  // Negating in unsigned arithmetic avoids signed overflow: for "-2147483648" the magnitude wraps
  // to itself and converts to the minimum.
  result = negative ? static_cast<Int>(Unsigned{0} - magnitude) : static_cast<Int>(magnitude);
  return true;
}

// The platform saturates overflow to infinity and underflow to zero.
template <class Float>
Float SaturatedOutOfRange(std::string_view body) {
  long double wide = 0;
  auto [end, error] = std::from_chars(body.data(), body.data() + body.size(), wide, std::chars_format::general);
  // Where long double has the wider range it can still hold the number, and its size tells
  // overflow from underflow: as a float, "1e50" becomes infinity and "1e-50" zero.
  if (error == std::errc()) return std::fabs(wide) > 1 ? std::numeric_limits<Float>::infinity() : Float(0);
  auto exponent = body.find_first_of("eE");
  // Beyond long double as well, the exponent's sign decides: "1e-9999" gives zero, "1e9999"
  // infinity.
  bool tiny = exponent != std::string_view::npos && exponent + 1 < body.size() && body[exponent + 1] == '-';
  return tiny ? Float(0) : std::numeric_limits<Float>::infinity();
}

template <class Float>
bool TryParseFloating(std::string_view text, Float& result) {
  result = 0;
  text = Trim(text);
  bool negative = false;
  std::string_view body = text;
  if (!body.empty() && (body.front() == '+' || body.front() == '-')) {
    negative = body.front() == '-';
    body.remove_prefix(1);
  }
  if (body == "Infinity" || body == "\xE2\x88\x9E") {
    result = negative ? -std::numeric_limits<Float>::infinity() : std::numeric_limits<Float>::infinity();
    return true;
  }
  if (body == "NaN") {
    result = std::numeric_limits<Float>::quiet_NaN();
    return true;
  }
  // from_chars accepts a minus of its own, so without this test "--5" would parse as 5.
  if (body.empty() || body.front() == '+' || body.front() == '-') return false;
  Float value = 0;
  auto [end, error] = std::from_chars(body.data(), body.data() + body.size(), value, std::chars_format::general);
  // Tested before the range error, since from_chars sets the end for out-of-range numbers too:
  // "1e999x" fails instead of saturating.
  if (end != body.data() + body.size()) return false;
  if (error == std::errc::result_out_of_range) {
    value = SaturatedOutOfRange<Float>(body);
  } else if (error != std::errc()) {
    return false;
  }
  result = negative ? -value : value;
  return true;
}

}  // namespace

bool TryParseInt32(std::string_view text, int32_t& result) { return TryParseInteger(text, result); }
bool TryParseInt64(std::string_view text, int64_t& result) { return TryParseInteger(text, result); }
bool TryParseDouble(std::string_view text, double& result) { return TryParseFloating(text, result); }
bool TryParseSingle(std::string_view text, float& result) { return TryParseFloating(text, result); }

}  // namespace Support
