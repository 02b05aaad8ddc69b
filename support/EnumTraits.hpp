#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "support/Parse.hpp"

namespace Support {

// Specialised per enum:
//   template <> struct EnumTraits<Ior<>::Case> {
//     static constexpr std::string_view fullName = "Quillon.Services.Functional.Ior+Case";
//     static constexpr std::array<std::pair<Ior<>::Case, std::string_view>, 3> members{{...}};
//   };
template <class E>
struct EnumTraits;

template <class E>
concept DescribedEnum = std::is_enum_v<E> && requires { EnumTraits<E>::members; };

template <DescribedEnum E>
constexpr bool IsDefined(E value) {
  for (const auto& [member, name] : EnumTraits<E>::members)
    if (member == value) return true;
  return false;
}

// The member name; an undefined value prints its number.
template <DescribedEnum E>
std::string EnumName(E value) {
  for (const auto& [member, name] : EnumTraits<E>::members)
    if (member == value) return std::string(name);
  using U = std::underlying_type_t<E>;
  if constexpr (std::is_signed_v<U>)
    return std::to_string(static_cast<int64_t>(static_cast<U>(value)));  // plain digits, no locale involved
  else
    return std::to_string(static_cast<uint64_t>(static_cast<U>(value)));
}

// Accepts a member name or a number that names a defined member.
template <DescribedEnum E>
bool TryParseEnum(std::string_view text, E& result) {
  result = E{};
  for (const auto& [member, name] : EnumTraits<E>::members)
    if (name == text) {
      result = member;
      return true;
    }
  int64_t number = 0;
  if (!TryParseInt64(text, number)) return false;
  auto candidate = static_cast<E>(static_cast<std::underlying_type_t<E>>(number));
  if (static_cast<int64_t>(static_cast<std::underlying_type_t<E>>(candidate)) != number || !IsDefined(candidate))
    return false;
  result = candidate;
  return true;
}

template <DescribedEnum E>
bool TryParseEnum(int64_t number, E& result) {
  auto candidate = static_cast<E>(static_cast<std::underlying_type_t<E>>(number));
  bool ok = static_cast<int64_t>(static_cast<std::underlying_type_t<E>>(candidate)) == number && IsDefined(candidate);
  result = ok ? candidate : E{};
  return ok;
}

}  // namespace Support
