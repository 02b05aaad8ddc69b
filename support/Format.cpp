/*
 * Expands composite format patterns into text. FormatArgs walks the pattern once, copies literal
 * characters, and at each item lets ParseItem advance the shared position past the closing brace;
 * the selected argument is then rendered and padded. A malformed pattern or an index without an
 * argument throws FormatException, so partial output never reaches the caller.
 */
#include "support/Format.hpp"

#include <charconv>

#include "support/Exceptions.hpp"
#include "support/Utf16.hpp"

namespace Support {
namespace {

[[noreturn]] void BadPattern() { throw FormatException("Input string was not in a correct format."); }

struct Item {
  size_t index = 0;
  // The sign gives the side: positive pads on the left, negative on the right, 0 not at all.
  int alignment = 0;
  // A view into the pattern, so it must not outlive it.
  std::string_view format;
};

size_t ParseNumber(std::string_view pattern, size_t& pos) {
  size_t start = pos;
  while (pos < pattern.size() && pattern[pos] >= '0' && pattern[pos] <= '9') ++pos;
  if (pos == start) BadPattern();
  size_t value = 0;
  auto [end, error] = std::from_chars(pattern.data() + start, pattern.data() + pos, value);
  // from_chars reports digit runs too long for size_t. The limit keeps a width within int, so the
  // later cast and negation cannot overflow.
  if (error != std::errc() || value > 1000000) BadPattern();
  return value;
}

void SkipSpaces(std::string_view pattern, size_t& pos) {
  while (pos < pattern.size() && pattern[pos] == ' ') ++pos;
}

// Parses the item that starts after a '{' at pos and leaves pos after its '}'.
Item ParseItem(std::string_view pattern, size_t& pos) {
  // For "{0,-8:X2}" the result is index 0, alignment -8, format "X2". Spaces are skipped after the
  // index but not before it, so "{ 0}" is rejected.
  Item item;
  item.index = ParseNumber(pattern, pos);
  SkipSpaces(pattern, pos);
  if (pos < pattern.size() && pattern[pos] == ',') {
    ++pos;
    SkipSpaces(pattern, pos);
    bool left = pos < pattern.size() && pattern[pos] == '-';
    if (left) ++pos;
    auto width = static_cast<int>(ParseNumber(pattern, pos));
    item.alignment = left ? -width : width;
    SkipSpaces(pattern, pos);
  }
  if (pos < pattern.size() && pattern[pos] == ':') {
    // Stops at '{' as well, which then fails the closing check, so a format cannot contain braces.
    // Spaces in it are kept.
    size_t start = ++pos;
    while (pos < pattern.size() && pattern[pos] != '}' && pattern[pos] != '{') ++pos;
    item.format = pattern.substr(start, pos - start);
  }
  if (pos >= pattern.size() || pattern[pos] != '}') BadPattern();
  ++pos;
  return item;
}

void AppendAligned(std::string& out, const std::string& text, int alignment) {
  // The width is a minimum and longer text is never cut: "ab" becomes "   ab" for 5 and "ab   "
  // for -5.
  int width = alignment < 0 ? -alignment : alignment;
  int padding = width - Utf16::Length(text);
  if (padding > 0 && alignment > 0) out.append(static_cast<size_t>(padding), ' ');
  out += text;
  if (padding > 0 && alignment < 0) out.append(static_cast<size_t>(padding), ' ');
}

}  // namespace

std::string FormatArg::Render(std::string_view format) const {
  // The constructor sets exactly one of the two function pointers, so text_ is valid whenever
  // number_ is null.
  if (number_) return number_(value_, format);
  return text_(value_);
}

std::string FormatArgs(std::string_view pattern, std::span<const FormatArg> args) {
  std::string out;
  out.reserve(pattern.size() + 16 * args.size());
  size_t pos = 0;
  while (pos < pattern.size()) {
    char c = pattern[pos];
    if (c == '}') {
      // Reached only outside an item, where a single '}' is an error.
      if (pos + 1 < pattern.size() && pattern[pos + 1] == '}') {
        out += '}';
        pos += 2;
        continue;
      }
      BadPattern();
    }
    if (c != '{') {
      out += c;
      ++pos;
      continue;
    }
    // Must be tested before item parsing. "{{{0}}}" with argument 5 gives "{5}": an escape, an
    // item, an escape.
    if (pos + 1 < pattern.size() && pattern[pos + 1] == '{') {
      out += '{';
      pos += 2;
      continue;
    }
    ++pos;
    Item item = ParseItem(pattern, pos);
    if (item.index >= args.size())
      throw FormatException(
          "Index (zero based) must be greater than or equal to zero and less than the size of the argument list.");
    // An argument may be used several times or not at all; unused ones raise no error.
    AppendAligned(out, args[item.index].Render(item.format), item.alignment);
  }
  return out;
}

}  // namespace Support

