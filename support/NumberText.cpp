#include "support/NumberText.hpp"

#include <charconv>
#include <algorithm>
#include <cmath>
#include <limits>

#include "support/Exceptions.hpp"

namespace Support {
namespace {

// A decimal number: digits d0 d1 … with d0 weighing 10^exponent.
struct Decimal {
  std::string digits;
  int exponent = 0;
  bool negative = false;
};

// Enough digits after the point for the exact decimal expansion of any double.
constexpr int kExactPrecision = 770;

// The digits and exponent of to_chars' scientific text ("-1.25e+03").
Decimal ParseScientific(std::string_view text) {
  Decimal d;
  if (text.front() == '-') {
    d.negative = true;
    text.remove_prefix(1);
  }
  auto e = text.find('e');
  for (char c : text.substr(0, e))
    if (c != '.') d.digits += c;
  std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(), d.exponent);
  return d;
}

template <class Float>
Decimal FromScientific(Float value, int precision) {
  char buffer[kExactPrecision + 16];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, precision);
  return ParseScientific(std::string_view(buffer, static_cast<size_t>(result.ptr - buffer)));
}

// The fewest digits that read back to the same value.
template <class Float>
Decimal ShortestDecimal(Float value) {
  char buffer[64];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
  return ParseScientific(std::string_view(buffer, static_cast<size_t>(result.ptr - buffer)));
}

Decimal FromInteger(uint64_t magnitude, bool negative) {
  Decimal d;
  d.digits = IntegerText(magnitude);
  d.exponent = static_cast<int>(d.digits.size()) - 1;
  d.negative = negative;
  return d;
}

void StripTrailingZeros(Decimal& d) {
  while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
}

bool IsZero(const Decimal& d) { return d.digits.find_first_not_of('0') == std::string::npos; }

// Keeps the digits weighing at least 10^lowest, rounding half away from zero.
void RoundAt(Decimal& d, int lowest) {
  int keep = d.exponent - lowest + 1;
  if (keep >= static_cast<int>(d.digits.size())) return;
  if (keep < 0) {
    d.digits = "0";
    d.exponent = lowest;
    return;
  }
  bool up = d.digits[static_cast<size_t>(keep)] >= '5';
  d.digits.resize(static_cast<size_t>(keep));
  if (keep == 0) {
    d.digits = up ? "1" : "0";
    d.exponent = lowest;
    return;
  }
  if (!up) return;
  int i = keep - 1;
  while (i >= 0 && d.digits[static_cast<size_t>(i)] == '9') d.digits[static_cast<size_t>(i--)] = '0';
  if (i >= 0) {
    ++d.digits[static_cast<size_t>(i)];
  } else {
    d.digits.insert(d.digits.begin(), '1');
    ++d.exponent;
  }
}

char DigitAt(const Decimal& d, int weight) {
  int index = d.exponent - weight;
  if (index < 0 || index >= static_cast<int>(d.digits.size())) return '0';
  return d.digits[static_cast<size_t>(index)];
}

// Fixed notation with `places` decimals; a result that rounds to zero has no sign.
std::string Fixed(Decimal d, int places, bool trimFraction) {
  RoundAt(d, -places);
  std::string text;
  for (int w = std::max(d.exponent, 0); w >= -places; --w) {
    if (w == -1) text += '.';
    text += DigitAt(d, w);
  }
  if (trimFraction && places > 0) {
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
  }
  if (d.negative && !IsZero(d)) text.insert(text.begin(), '-');
  return text;
}

std::string ExponentText(int exponent, int minDigits, bool upper) {
  std::string digits = IntegerText(static_cast<int64_t>(std::abs(exponent)));
  while (static_cast<int>(digits.size()) < minDigits) digits.insert(digits.begin(), '0');
  return std::string(1, upper ? 'E' : 'e') + (exponent < 0 ? '-' : '+') + digits;
}

std::string Scientific(const Decimal& d, bool upper) {
  std::string text(d.negative ? "-" : "");
  text += d.digits[0];
  if (d.digits.size() > 1) {
    text += '.';
    text.append(d.digits, 1);
  }
  return text + ExponentText(d.exponent, 2, upper);
}

// Fixed notation of exactly the digits held, without trailing zeros or point.
std::string Plain(const Decimal& d) {
  int lowest = d.exponent - static_cast<int>(d.digits.size()) + 1;
  return Fixed(d, std::max(0, -lowest), true);
}

// The general form of digits already rounded to `precision`: scientific when the exponent is at least
// the precision or at most -5, fixed otherwise; trailing zeros dropped either way.
std::string GeneralOfRounded(Decimal d, int precision, bool upper) {
  if (IsZero(d)) return "0";
  StripTrailingZeros(d);
  if (d.exponent <= -5 || d.exponent >= precision) return Scientific(d, upper);
  return Plain(d);
}

std::string General(Decimal d, int precision, bool upper) {
  if (!IsZero(d)) RoundAt(d, d.exponent - precision + 1);
  return GeneralOfRounded(std::move(d), precision, upper);
}

// The value rounded half away from zero to `precision` significant digits. The correctly rounded
// digits with one place more decide, unless that place is a 5, which may itself have been rounded up
// or down: then the exact expansion decides.
template <class Float>
Decimal RoundedAwayFromZero(Float value, int precision) {
  Decimal d = FromScientific(value, precision);
  if (d.digits.back() == '5') d = FromScientific(static_cast<double>(value), kExactPrecision);
  RoundAt(d, d.exponent - precision + 1);
  return d;
}

template <class Float>
std::string DefaultFloating(Float value, int precision, bool upper) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  if (value == 0) return "0";
  return GeneralOfRounded(RoundedAwayFromZero(value, precision), precision, upper);
}

std::string Hex(uint64_t bits, int minDigits, bool upper) {
  const char* alphabet = upper ? "0123456789ABCDEF" : "0123456789abcdef";
  std::string text;
  do {
    text.insert(text.begin(), alphabet[bits & 15u]);
    bits >>= 4;
  } while (bits != 0);
  while (static_cast<int>(text.size()) < minDigits) text.insert(text.begin(), '0');
  return text;
}

[[noreturn]] void BadFormat() { throw FormatException("Format specifier was invalid."); }

struct Spec {
  enum class Kind { Default, Fixed, UpToOneDecimal, Hex, General } kind = Kind::Default;
  int digits = 0;
  bool upper = true;
};

Spec ParseSpec(std::string_view format) {
  Spec spec;
  if (format.empty()) return spec;
  if (format == "0" || format == "0.") return {Spec::Kind::Fixed, 0};
  if (format == "0.0") return {Spec::Kind::Fixed, 1};
  if (format == "0.#") return {Spec::Kind::UpToOneDecimal, 1};
  char letter = format.front();
  int digits = -1;
  if (format.size() > 1) {
    auto [end, error] = std::from_chars(format.data() + 1, format.data() + format.size(), digits);
    if (error != std::errc() || end != format.data() + format.size() || digits < 0 || digits > 99) BadFormat();
  }
  switch (letter) {
    case 'F':
    case 'f':
      return {Spec::Kind::Fixed, digits < 0 ? 2 : digits};
    case 'X':
    case 'x':
      return {Spec::Kind::Hex, std::max(digits, 0), letter == 'X'};
    case 'G':
    case 'g':
      return {Spec::Kind::General, digits, letter == 'G'};
    default:
      BadFormat();
  }
}

std::string ApplyToDecimal(const Decimal& d, const Spec& spec, int typeDigits) {
  switch (spec.kind) {
    case Spec::Kind::Fixed:
      return Fixed(d, spec.digits, false);
    case Spec::Kind::UpToOneDecimal:
      return Fixed(d, spec.digits, true);
    case Spec::Kind::General:
      return General(d, spec.digits <= 0 ? typeDigits : spec.digits, spec.upper);
    default:
      BadFormat();
  }
}

template <class Float>
std::string FormatFloating(Float value, std::string_view format, int typeDigits) {
  Spec spec = ParseSpec(format);
  if (spec.kind == Spec::Kind::Hex) BadFormat();
  if (spec.kind == Spec::Kind::Default) return DefaultFloating(value, typeDigits, true);
  if (spec.kind == Spec::Kind::General && spec.digits <= 0) return DefaultFloating(value, typeDigits, spec.upper);
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  // Asked for more significant digits than its type's, the platform gives the value's own digits,
  // correctly rounded ("G17" of 0.1 is "0.10000000000000001").
  if (spec.kind == Spec::Kind::General && spec.digits > typeDigits)
    return GeneralOfRounded(FromScientific(value, spec.digits - 1), spec.digits, spec.upper);
  // Otherwise it first cuts the value to its type's significant digits, then applies the format.
  return ApplyToDecimal(FromScientific(value, typeDigits - 1), spec, typeDigits);
}

template <class Float>
std::string Shortest(Float value, int scientificFrom) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  if (value == 0) return std::signbit(value) ? "-0" : "0";
  Decimal d = ShortestDecimal(value);
  int n = static_cast<int>(d.digits.size());
  if (d.exponent <= -5 || d.exponent >= std::max(n, scientificFrom)) return Scientific(d, true);
  return Plain(d);
}

}  // namespace

std::string IntegerText(int64_t value) {
  char buffer[24];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

std::string IntegerText(uint64_t value) {
  char buffer[24];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

std::string DefaultText(float value) { return DefaultFloating(value, 7, true); }
std::string DefaultText(double value) { return DefaultFloating(value, 15, true); }

std::string ShortestText(float value) { return Shortest(value, 9); }
std::string ShortestText(double value) { return Shortest(value, 17); }

namespace detail {

std::string FormatSigned(int64_t value, int byteWidth, std::string_view format) {
  Spec spec = ParseSpec(format);
  if (spec.kind == Spec::Kind::Default) return IntegerText(value);
  if (spec.kind == Spec::Kind::Hex) {
    // Negative values print their two's complement in the type's width.
    uint64_t bits = static_cast<uint64_t>(value);
    if (byteWidth < 8) bits &= (uint64_t{1} << (8 * byteWidth)) - 1;
    return Hex(bits, spec.digits, spec.upper);
  }
  uint64_t magnitude = value < 0 ? uint64_t{0} - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  return ApplyToDecimal(FromInteger(magnitude, value < 0), spec, 19);
}

std::string FormatUnsigned(uint64_t value, int, std::string_view format) {
  Spec spec = ParseSpec(format);
  if (spec.kind == Spec::Kind::Default) return IntegerText(value);
  if (spec.kind == Spec::Kind::Hex) return Hex(value, spec.digits, spec.upper);
  return ApplyToDecimal(FromInteger(value, false), spec, 20);
}

std::string FormatSingle(float value, std::string_view format) { return FormatFloating(value, format, 7); }
std::string FormatDouble(double value, std::string_view format) { return FormatFloating(value, format, 15); }

}  // namespace detail
}  // namespace Support
