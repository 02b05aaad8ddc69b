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
// Shortest round-trip form: "5.2", "2", "1E+09", "1E-05", "NaN", "Infinity", "-0".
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
// other format throws FormatException. An empty format gives the default text.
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
