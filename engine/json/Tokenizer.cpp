#include "engine/json/Tokenizer.hpp"

#include "engine/json/JsonError.hpp"

namespace Engine::Json {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int32_t HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

void AppendUtf8(std::string& out, uint32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

}  // namespace

Tokenizer::Tokenizer(std::string_view text) : text_(text) {}

void Tokenizer::Fail(const std::string& what) const {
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
      return Read();
    case Expect::CommaOrEnd:
      if (c == ',') {
        ++offset_;
        expect_ = open_.back() == '{' ? Expect::Name : Expect::Value;
        return Read();
      }
      break;
    case Expect::Done:
      break;
  }
  // A closing bracket where one may stand.
  char want = open_.back() == '{' ? '}' : ']';
  if (c != want) Fail(std::string("expected ',' or '") + want + "'");
  ++offset_;
  open_.pop_back();
  type_ = want == '}' ? TokenType::EndObject : TokenType::EndArray;
  depth_ = static_cast<int32_t>(open_.size());
  AfterValue();
  return true;
}

void Tokenizer::ReadValue() {
  char c = Peek();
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
    if (offset_ == first) Fail("invalid number");
  };
  if (text_[offset_] == '-') ++offset_;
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
  value_.assign(text_.substr(start, offset_ - start));
  type_ = TokenType::Number;
}

void Tokenizer::ReadString(std::string& out) {
  while (true) {
    char c = Peek();
    ++offset_;
    if (c == '"') return;
    if (static_cast<unsigned char>(c) < 0x20) {
      --offset_;
      Fail("control character in a string");
    }
    if (c != '\\') {
      out += c;
      continue;
    }
    char e = Peek();
    ++offset_;
    switch (e) {
      case '"': out += '"'; break;
      case '\\': out += '\\'; break;
      case '/': out += '/'; break;
      case 'b': out += '\b'; break;
      case 'f': out += '\f'; break;
      case 'n': out += '\n'; break;
      case 'r': out += '\r'; break;
      case 't': out += '\t'; break;
      case 'u': {
        auto unit = [&] {
          uint32_t code = 0;
          for (int32_t i = 0; i < 4; ++i) {
            int32_t digit = HexValue(Peek());
            if (digit < 0) Fail("invalid \\u escape");
            ++offset_;
            code = code * 16 + static_cast<uint32_t>(digit);
          }
          return code;
        };
        uint32_t code = unit();
        if (code >= 0xD800 && code < 0xDC00 && text_.substr(offset_, 2) == "\\u") {
          size_t back = offset_;
          offset_ += 2;
          uint32_t low = unit();
          if (low >= 0xDC00 && low < 0xE000)
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
          else
            offset_ = back;  // a lone high surrogate; the next escape stands on its own
        }
        if (code >= 0xD800 && code < 0xE000) code = 0xFFFD;
        AppendUtf8(out, code);
        break;
      }
      default:
        --offset_;
        Fail("invalid escape");
    }
  }
}

}  // namespace Engine::Json
