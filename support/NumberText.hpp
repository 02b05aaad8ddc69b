#pragma once
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace Support {

// Default number texts, as the platform prints them in the invariant culture.
std::string IntegerText(int64_t value);
std::string IntegerText(uint64_t value);
// The general form: 7 significant digits for a float, 15 for a double, rounded half away from zero,
// without trailing zeros; "d.ddE+XX" when the exponent is at least that precision or at most -5.
// 1f/3f → "0.3333333", 123456789f → "1.234568E+08", 1e-5f → "1E-05"; "NaN", "Infinity", "-Infinity";
// a value that rounds to zero prints "0". Our own files use lossless numbers instead.
std::string DefaultText(float value);
std::string DefaultText(double value);
// The shortest text that reads back to the same value ("5.2", "2", "1E+09", "1E-05", "-0"), for the
// engine's own files and logs, which keep numbers lossless.
std::string ShortestText(float value);
std::string ShortestText(double value);

namespace detail {
std::string FormatSigned(int64_t value, int byteWidth, std::string_view format);
std::string FormatUnsigned(uint64_t value, int byteWidth, std::string_view format);
std::string FormatSingle(float value, std::string_view format);
std::string FormatDouble(double value, std::string_view format);
}  // namespace detail

template <class T>
concept FormattableNumber = std::is_arithmetic_v<T> && !std::same_as<T, bool> && !std::same_as<T, char> &&
                            !std::same_as<T, char16_t> && !std::same_as<T, char32_t> && !std::same_as<T, wchar_t>;

// Applies one of the system's number formats ("F2", "0.#", "X2", "G7" …) as the platform does; any
// other format throws FormatException. An empty format, "G" and "G0" give the default text ("g" with
// a lower-case "e"). A float or double is first cut to its type's 7 or 15 significant digits, except
// for a "G" asking more, which gives the value's own digits ("G17" of 0.1: "0.10000000000000001").
template <FormattableNumber T>
std::string FormatNumber(T value, std::string_view format) {
  if constexpr (std::same_as<T, float>)
    return detail::FormatSingle(value, format);
  else if constexpr (std::floating_point<T>)
    return detail::FormatDouble(static_cast<double>(value), format);
  else if constexpr (std::is_signed_v<T>)
    return detail::FormatSigned(value, static_cast<int>(sizeof(T)), format);
  else
    return detail::FormatUnsigned(value, static_cast<int>(sizeof(T)), format);
}

}  // namespace Support
