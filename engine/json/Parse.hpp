#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Engine::Json {

// Documents nested deeper than this are refused, so that outside text cannot exhaust the stack of
// the recursive readers and copies.
inline constexpr size_t kMaxDepth = 512;

struct ParseFailure {
  std::string message;
  size_t position = 0;  // byte offset of the fault in the text
};

// A parsed document or the reason it is not one.
class ParseResult {
 public:
  explicit ParseResult(nlohmann::json document) : document_(std::move(document)) {}
  explicit ParseResult(ParseFailure failure) : failure_(std::move(failure)) {}

  bool ok() const { return document_.has_value(); }
  // Valid only when ok().
  const nlohmann::json& document() const& { return *document_; }
  nlohmann::json&& document() && { return std::move(*document_); }
  // Valid only when !ok().
  const ParseFailure& failure() const { return failure_; }

 private:
  std::optional<nlohmann::json> document_;
  ParseFailure failure_;
};

// Parses one whole JSON text (RFC 8259; no comments, nothing after the value). Never throws for bad
// text: the failure names the byte position. Empty text is a failure too.
ParseResult Parse(std::string_view text);

}  // namespace Engine::Json
