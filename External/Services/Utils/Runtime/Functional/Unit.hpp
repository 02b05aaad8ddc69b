#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "support/Seq.hpp"

namespace Quillon::Services::Functional {

// The value of events, futures and reactive values that carry no data: exactly one value.
struct Unit {
  static constexpr std::string_view typeNamespace = "Quillon.Services.Functional", typeName = "Unit";
  static const Unit _;

  constexpr Unit DeepCopy() const { return *this; }
  // No fields, so nothing ever differs.
  Support::Seq<std::string> GetDiff(const Unit&) const { return {}; }

  constexpr bool Equals(const Unit&) const { return true; }
  friend constexpr bool operator==(const Unit&, const Unit&) { return true; }
  constexpr int32_t GetHashCode() const { return 0; }
  // Its qualified type name, which is what diagnostics that print a unit payload show.
  std::string ToString() const;
};
inline constexpr Unit Unit::_{};

}  // namespace Quillon::Services::Functional
