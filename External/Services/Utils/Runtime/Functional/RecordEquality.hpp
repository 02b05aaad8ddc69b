#pragma once
#include <cstdint>
#include <string_view>

#include "External/Services/Utils/Runtime/Functional/RecordFields.hpp"
#include "support/Equality.hpp"

namespace TamoAnalyzer {

// The equality and hash of GenEqualsAttribute and RecordAttribute. A record writes
//   bool Equals(const T& other) const { return TamoAnalyzer::RecordEquals(*this, other); }
//   friend bool operator==(const T& a, const T& b) { return a.Equals(b); }
//   int32_t GetHashCode() const { return TamoAnalyzer::RecordGetHashCode(*this); }
// A field left out of equality (RecordExcludeAttribute) is not listed by the record's VisitFields.
// For a record that is a class, Support::Equal(p, q) is the null-safe `==` of two references.

// Fields compared in declaration order by their default equality, stopping at the first difference.
template <class Self>
bool RecordEquals(const Self& a, const Self& b) {
  if (&a == &b) return true;
  bool equal = true;
  ForEachFieldPair(a, b, [&equal](std::string_view, const auto& x, const auto& y) {
    equal = equal && Support::Equal(x, y);
  });
  return equal;
}

// h = 6749 ^ H(first field), then h = h * 397 ^ H(next field), in wrapping 32-bit arithmetic.
template <class Self>
int32_t RecordGetHashCode(const Self& self) {
  uint32_t h = 6749u;
  bool first = true;
  ForEachField(self, [&](std::string_view, const auto& field) {
    auto fieldHash = static_cast<uint32_t>(Support::Hash(field));
    h = first ? h ^ fieldHash : (h * 397u) ^ fieldHash;
    first = false;
  });
  return static_cast<int32_t>(h);
}

}  // namespace TamoAnalyzer
