/*
 * Turns line and column positions into byte indexes and cuts the text of a JSON array into one
 * slice per element object. Both routines work only on their arguments and keep no state between
 * calls.
 */
#include "External/Services/Utils/Runtime/persistence/ParallelJsonText.hpp"

#include <algorithm>
#include <string>

#include "External/Services/Utils/Runtime/persistence/JsonObjectScan.hpp"
#include "support/Exceptions.hpp"
#include "support/Format.hpp"

namespace ParallelJsonText {

int32_t LineColToIndex(std::string_view json, int32_t line, int32_t col) {
  if (line == 1) return col;
  size_t index = 0;
  int32_t lines = 1;
  while (index < json.size() && lines < line) {
    char c = json[index++];
    if (c == '\n') ++lines;
  }
  return col + static_cast<int32_t>(index);
}

namespace {

Support::InvalidOperationException EndsInsideElement(int32_t start) {
  return Support::InvalidOperationException(
      Support::Format("SliceJsonObjectArrayElements: the text ends inside the element at index {0}", start));
}

}  // namespace

// Slices found before a throw stay in output. For [{"a":1},{}] with a start of 1, it appends (1,
// 7) and (9, 2) and returns 12.
int32_t SliceJsonObjectArrayElementRanges(std::string_view json, int32_t arrayContentStart,
                                          std::vector<ParallelJsonReaderJsonSlice>& output) {
  auto n = static_cast<int32_t>(json.size());
  int32_t i = std::max(arrayContentStart, 0);
  while (true) {
    if (i >= n)
      throw Support::InvalidOperationException(Support::Format(
          "SliceJsonObjectArrayElements: the text ends at index {0} before the array's closing ']'", n));
    char c = json[static_cast<size_t>(i)];
    // Commas are skipped just like white space, so their number and place play no part in the
    // slicing.
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == ',') {
      ++i;
      continue;
    }
    if (c == ']') return i + 1;
    if (c != '{')
      throw Support::InvalidOperationException(Support::Format(
          "SliceJsonObjectArrayElements: expected '{{' or ']' at index {0}, found '{1}'", i, std::string(1, c)));
    size_t end = JsonObjectScan::ObjectEnd(json, static_cast<size_t>(i));
    if (end == std::string_view::npos) throw EndsInsideElement(i);
    output.emplace_back(i, static_cast<int32_t>(end) - i + 1);
    i = static_cast<int32_t>(end) + 1;
  }
}

}  // namespace ParallelJsonText
