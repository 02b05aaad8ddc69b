#include "External/Services/Utils/Runtime/Functional/CallerMemberName.hpp"

#include <cstddef>

namespace Fablet::core::data {
namespace {

constexpr std::string_view kOperator = "operator";
constexpr std::string_view kAnonymous = "anonymous ";

bool IsIdentifierChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// "operator" as a whole word at i, not as part of a longer identifier.
bool IsOperatorAt(std::string_view s, std::size_t i) {
  if (s.substr(i, kOperator.size()) != kOperator) return false;
  if (i > 0 && IsIdentifierChar(s[i - 1])) return false;
  std::size_t after = i + kOperator.size();
  return after >= s.size() || !IsIdentifierChar(s[after]);
}

// An operator's name runs up to its parameter list; "operator()" has a first pair of its own.
std::string_view OperatorName(std::string_view s, std::size_t i) {
  std::size_t from = i + kOperator.size();
  if (s.substr(from, 2) == "()") from += 2;
  std::size_t end = s.find('(', from);
  return s.substr(i, end == std::string_view::npos ? std::string_view::npos : end - i);
}

// The identifier that ends at `end`, without template arguments written after it.
std::string_view IdentifierBefore(std::string_view s, std::size_t end) {
  if (end > 0 && s[end - 1] == '>') {
    int depth = 0;
    while (end > 0) {
      char c = s[--end];
      if (c == '>') ++depth;
      if (c == '<' && --depth == 0) break;
    }
  }
  std::size_t start = end;
  while (start > 0 && IsIdentifierChar(s[start - 1])) --start;
  if (start > 0 && s[start - 1] == '~') --start;  // a destructor
  return s.substr(start, end - start);
}

}  // namespace

std::string_view CallerMemberName(std::string_view functionName) {
  int depth = 0;
  for (std::size_t i = 0; i < functionName.size(); ++i) {
    if (depth == 0 && IsOperatorAt(functionName, i)) return OperatorName(functionName, i);
    char c = functionName[i];
    if (c == '<') {
      ++depth;
    } else if (c == '>') {
      --depth;
    } else if (c == '(' && depth == 0 && functionName.substr(i + 1).starts_with(kAnonymous)) {
      // clang's "(anonymous namespace)" and "(anonymous class)" are scope names, not parameter lists.
      std::size_t close = functionName.find(')', i);
      if (close == std::string_view::npos) break;
      i = close;
    } else if (c == '(' && depth == 0) {
      bool declaratorGroup = i + 1 < functionName.size() && (functionName[i + 1] == '*' || functionName[i + 1] == '&');
      if (!declaratorGroup) return IdentifierBefore(functionName, i);
    }
  }
  return IdentifierBefore(functionName, functionName.size());
}

}  // namespace Fablet::core::data
