/*
 * Reads JSON text one token per call of Read, without building a document. expect_ says what may
 * come next and open_ stacks the brackets still open; together they enforce the grammar. For
 * {"a":[1,2]} the tokens are StartObject at depth 0, PropertyName and StartArray at 1, two Numbers
 * at 2, EndArray at 1 and EndObject at 0. Errors leave through Fail, which throws with the current
 * offset, so offset_ must stand at the offending byte when it is called.
 */
#include "engine/json/Tokenizer.hpp"

#include <charconv>

#include "engine/json/JsonError.hpp"
#include "support/Utf16.hpp"

namespace Engine::Json {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

Tokenizer::Tokenizer(std::string_view text) : text_(text) {}

void Tokenizer::Fail(const std::string& what) const {
  // The position counts bytes from 0 within the line: in "[1,\n x]" the x has offset 5 and its
  // line starts at 4, giving position 1.
  throw JsonError("JSON syntax error at line " + std::to_string(line_) + ", position " +
                      std::to_string(offset_ - lineStart_) + ": " + what,
                  offset_);
}

char Tokenizer::Peek() const {
  if (offset_ >= text_.size()) Fail("unexpected end of text");
  return text_[offset_];
}

void Tokenizer::SkipWhiteSpace() {
  while (offset_ < text_.size()) {
    char c = text_[offset_];
    // Counting lines only here is enough, because a raw line break inside a string is refused.
    if (c == '\n') {
      ++offset_;
      ++line_;
      lineStart_ = offset_;
    } else if (c == ' ' || c == '\t' || c == '\r') {
      ++offset_;
    } else {
      return;
    }
  }
}

bool Tokenizer::Read() {
  // Cleared first, so tokens without text, such as brackets and null, leave it empty.
  value_.clear();
  if (expect_ == Expect::Done) {
    type_ = TokenType::None;
    return false;
  }
  SkipWhiteSpace();
  char c = Peek();
  switch (expect_) {
    case Expect::Value:
      ReadValue();
      return true;
    case Expect::ValueOrEnd:
      if (c == ']') break;
      ReadValue();
      return true;
    case Expect::NameOrEnd:
    case Expect::Name:
      // An end is allowed only right after the opening bracket; after a comma the state is Name,
      // so {"a":1,} is refused.
      if (c == '}' && expect_ == Expect::NameOrEnd) break;
      if (c != '"') Fail("expected a member name");
      ++offset_;
      ReadString(value_);
      type_ = TokenType::PropertyName;
      depth_ = static_cast<int32_t>(open_.size());
      expect_ = Expect::Colon;
      return true;
    case Expect::Colon:
      if (c != ':') Fail("expected ':'");
      ++offset_;
      expect_ = Expect::Value;
      // A colon is no token of its own, so the value after it is read in the same call.
      return Read();
    case Expect::CommaOrEnd:
      if (c == ',') {
        ++offset_;
        // open_ is not empty here, since AfterValue sets CommaOrEnd only while a bracket is open.
        expect_ = open_.back() == '{' ? Expect::Name : Expect::Value;
        return Read();
      }
      break;
    case Expect::Done:
      break;
  }
  // A closing bracket where one may stand.
  char want = open_.back() == '{' ? '}' : ']';
  // Only CommaOrEnd can fail here; the other two states break on a bracket that already matches.
  if (c != want) Fail(std::string("expected ',' or '") + want + "'");
  ++offset_;
  // Popped before depth_ is taken, so an end token has the depth of its start token.
  open_.pop_back();
  type_ = want == '}' ? TokenType::EndObject : TokenType::EndArray;
  depth_ = static_cast<int32_t>(open_.size());
  // The closed object or array is itself a value of whatever encloses it.
  AfterValue();
  return true;
}

void Tokenizer::ReadValue() {
  char c = Peek();
  // Taken before a bracket is pushed, so a start token counts only the brackets around it.
  depth_ = static_cast<int32_t>(open_.size());
  switch (c) {
    case '{':
    case '[':
      ++offset_;
      open_.push_back(c);
      type_ = c == '{' ? TokenType::StartObject : TokenType::StartArray;
      expect_ = c == '{' ? Expect::NameOrEnd : Expect::ValueOrEnd;
      return;
    case '"':
      ++offset_;
      ReadString(value_);
      type_ = TokenType::String;
      break;
    case 't': ReadLiteral("true", TokenType::Boolean); break;
    case 'f': ReadLiteral("false", TokenType::Boolean); break;
    case 'n': ReadLiteral("null", TokenType::Null); break;
    default:
      if (c != '-' && !IsDigit(c)) Fail(std::string("unexpected character '") + c + "'");
      ReadNumber();
  }
  AfterValue();
}

void Tokenizer::AfterValue() { expect_ = open_.empty() ? Expect::Done : Expect::CommaOrEnd; }

void Tokenizer::ReadLiteral(std::string_view literal, TokenType type) {
  // substr stops at the end of the text, so a cut-off "tru" compares unequal without reading past
  // it.
  if (text_.substr(offset_, literal.size()) != literal) Fail("invalid literal");
  offset_ += literal.size();
  type_ = type;
  if (type == TokenType::Boolean) value_ = literal;
}

void Tokenizer::ReadNumber() {
  size_t start = offset_;
  auto digits = [&] {
    size_t first = offset_;
    while (offset_ < text_.size() && IsDigit(text_[offset_])) ++offset_;
    // Each digit run needs at least one digit, which refuses "1." and "1e+".
    if (offset_ == first) Fail("invalid number");
  };
  if (text_[offset_] == '-') ++offset_;
  // A leading 0 stands alone: in [01] the number ends after 0, and the next Read fails on the 1
  // where it wants a comma or bracket.
  if (Peek() == '0')
    ++offset_;
  else
    digits();
  if (offset_ < text_.size() && text_[offset_] == '.') {
    ++offset_;
    digits();
  }
  if (offset_ < text_.size() && (text_[offset_] == 'e' || text_[offset_] == 'E')) {
    ++offset_;
    if (offset_ < text_.size() && (text_[offset_] == '+' || text_[offset_] == '-')) ++offset_;
    digits();
  }
  // The number is kept as written, so no precision is lost and the caller picks the type.
  value_.assign(text_.substr(start, offset_ - start));
  type_ = TokenType::Number;
}

// Expects offset_ just past the opening quote and leaves it just past the closing one.
void Tokenizer::ReadString(std::string& out) {
  std::u16string units;  // a run of \u escapes, converted together so surrogate pairs join
  auto flush = [&] {
    if (units.empty()) return;
    out += Support::Utf16::FromUtf16(units);
    units.clear();
  };
  while (true) {
    char c = Peek();
    ++offset_;
    if (c == '"') break;
    // Without the cast, UTF-8 bytes from 0x80 up would be negative where char is signed and be
    // taken for control characters.
    if (static_cast<unsigned char>(c) < 0x20) {
      --offset_;
      Fail("control character in a string");
    }
    if (c != '\\') {
      // Pending escapes must be written before this byte to keep the order of the text.
      flush();
      out += c;
      continue;
    }
    char e = Peek();
    ++offset_;
    if (e == 'u') {
      std::string_view digits = text_.substr(offset_, 4);
      uint16_t unit = 0;
      auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), unit, 16);
      // from_chars stops at the first character that is no hex digit, so end must be checked too:
      // 12G4 would otherwise pass as 0x12.
      if (digits.size() < 4 || error != std::errc() || end != digits.data() + 4) Fail("invalid \\u escape");
      offset_ += 4;
      units += static_cast<char16_t>(unit);
      continue;
    }
    flush();
    switch (e) {
      case '"': out += '"'; break;
      case '\\': out += '\\'; break;
      case '/': out += '/'; break;
      case 'b': out += '\b'; break;
      case 'f': out += '\f'; break;
      case 'n': out += '\n'; break;
      case 'r': out += '\r'; break;
      case 't': out += '\t'; break;
      default:
        --offset_;
        Fail("invalid escape");
    }
  }
  flush();
}

}  // namespace Engine::Json
