#pragma once
#include <string>
#include <string_view>

#include "External/Services/Utils/Runtime/Functional/RecordFields.hpp"
#include "support/ToText.hpp"
#include "support/TypeName.hpp"

namespace TamoAnalyzer {

// The text form of RecordAttribute: "Name(field: text, other: text)", with the type's simple name
// and an absent reference as empty text. A record writes
//   std::string ToString() const { return TamoAnalyzer::RecordToString(*this); }
template <class Self>
std::string RecordToString(const Self& self) {
  std::string text = Support::TypeName<Self>::name() + "(";
  bool first = true;
  ForEachField(self, [&](std::string_view name, const auto& field) {
    if (!first) text += ", ";
    text += name;
    text += ": ";
    text += Support::Text(field);
    first = false;
  });
  return text + ")";
}

}  // namespace TamoAnalyzer
