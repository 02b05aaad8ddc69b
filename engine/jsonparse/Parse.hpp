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
template <class Document>
class BasicParseResult {
 public:
  explicit BasicParseResult(Document document) : document_(std::move(document)) {}
  explicit BasicParseResult(ParseFailure failure) : failure_(std::move(failure)) {}

  bool ok() const { return document_.has_value(); }
  // Valid only when ok().
  const Document& document() const& { return *document_; }
  Document&& document() && { return std::move(*document_); }
  // Valid only when !ok().
  const ParseFailure& failure() const { return failure_; }

 private:
  std::optional<Document> document_;
  ParseFailure failure_;
};
using ParseResult = BasicParseResult<nlohmann::json>;
using OrderedParseResult = BasicParseResult<nlohmann::ordered_json>;

// Parses one whole JSON text (RFC 8259; no comments, nothing after the value). Never throws for bad
// text: the failure names the byte position. Empty text is a failure too, and so is a text holding a
// NUL byte anywhere (the parser would take it for the end of the text). Every reader of outside JSON
// text goes through these.
ParseResult Parse(std::string_view text);
// Parse with the members of every object kept in text order (a repeated name keeps its first place
// and takes the later value).
OrderedParseResult ParseOrdered(std::string_view text);
// Parse's document, or a discarded value (is_discarded()) for bad text: for readers that only check
// the document's shape and report it in their own words.
nlohmann::json ParseOrDiscarded(std::string_view text);

}  // namespace Engine::Json
