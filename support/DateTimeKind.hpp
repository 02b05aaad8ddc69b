#pragma once
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "support/EnumTraits.hpp"

namespace Support {

// Whether an instant is in universal time, local time, or neither said.
enum class DateTimeKind : int32_t {
  Unspecified = 0,
  Utc = 1,
  Local = 2,
};

template <>
struct EnumTraits<DateTimeKind> {
  static constexpr std::string_view fullName = "System.DateTimeKind";
  static constexpr std::array<std::pair<DateTimeKind, std::string_view>, 3> members{{
      {DateTimeKind::Unspecified, "Unspecified"},
      {DateTimeKind::Utc, "Utc"},
      {DateTimeKind::Local, "Local"},
  }};
};

}  // namespace Support
