#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/TokenType.hpp"

namespace Engine::Json {

// A streaming reader of one JSON value, token by token, checking the grammar as it goes and reading
// no further than the token asked for, so a caller can stop right after the opening bracket of a
// member's array without looking at the rest. Positions are UTF-8 byte counts. Text after the value
// is not read. Not thread-safe; the text must outlive the tokenizer.
class Tokenizer {
 public:
  explicit Tokenizer(std::string_view text);

  // Reads the next token; false once the value has ended (tokenType() is then None). Throws JsonError
  // with the byte offset for a syntax error or a text that ends inside the value.
  bool Read();

  TokenType tokenType() const { return type_; }
  // Containers open around the token: 0 for the root value and its closing bracket, 1 for the
  // members of the root object and the elements of a root array, and so on.
  int32_t depth() const { return depth_; }
  // The unescaped text of a name or string, the literal text of a number, "true"/"false"; else empty.
  const std::string& value() const { return value_; }
  // The line of the token's end, counted from 1 (only a line feed ends a line).
  int32_t lineNumber() const { return line_; }
  // Bytes of that line up to and including the token's last byte.
  int32_t linePosition() const { return static_cast<int32_t>(offset_ - lineStart_); }
  // Byte offset just after the token.
  size_t offset() const { return offset_; }

 private:
  enum class Expect { Value, ValueOrEnd, NameOrEnd, Name, Colon, CommaOrEnd, Done };

  void SkipWhiteSpace();
  [[noreturn]] void Fail(const std::string& what) const;
  char Peek() const;
  void ReadString(std::string& out);
  void ReadNumber();
  void ReadLiteral(std::string_view literal, TokenType type);
  void ReadValue();
  void AfterValue();

  std::string_view text_;
  size_t offset_ = 0;
  size_t lineStart_ = 0;
  int32_t line_ = 1;
  TokenType type_ = TokenType::None;
  std::string value_;
  int32_t depth_ = 0;
  std::vector<char> open_;  // '{' or '[' of each open container
  Expect expect_ = Expect::Value;
};

}  // namespace Engine::Json
