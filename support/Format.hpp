#pragma once
#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "support/NumberText.hpp"
#include "support/ToText.hpp"

namespace Support {

template <class T>
concept HasFormattedToString = requires(const T& v, std::string_view format) {
  { v.ToString(format) } -> std::convertible_to<std::string>;
};

// One argument of Format: a number kept as such (so that it can take a format), or any other value
// rendered through ToText, or through its own ToString(format) when it has one.
class FormatArg {
 public:
  template <class T>
  explicit FormatArg(const T& value) {
    if constexpr (FormattableNumber<T>) {
      number_ = [](const void* p, std::string_view format) {
        return FormatNumber(*static_cast<const T*>(p), format);
      };
    } else if constexpr (HasFormattedToString<T>) {
      number_ = [](const void* p, std::string_view format) {
        const T& v = *static_cast<const T*>(p);
        return format.empty() ? Text(v) : v.ToString(format);
      };
    } else {
      text_ = [](const void* p) { return Text(*static_cast<const T*>(p)); };
    }
    value_ = &value;
  }

  // A value that takes no format (a text, a bool) ignores the one given; a number throws
  // FormatException for a format it does not know.
  std::string Render(std::string_view format) const;

 private:
  const void* value_ = nullptr;
  std::string (*text_)(const void*) = nullptr;
  std::string (*number_)(const void*, std::string_view) = nullptr;
};

std::string FormatArgs(std::string_view pattern, std::span<const FormatArg> args);

// Composite formatting as the platform does it: "{index[,alignment][:format]}", with "{{" and "}}" as escapes.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
  if constexpr (sizeof...(Args) == 0) {
    return FormatArgs(pattern, {});
  } else {
    const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
    return FormatArgs(pattern, list);
  }
}

}  // namespace Support
