/*
 * Turns JSON text into a document or a positioned failure. ParseAs looks for NUL bytes, then has
 * nlohmann's SAX parser send its events to a Builder, which counts open containers and passes the
 * events on to the library's document builder. An event that returns false stops the parse.
 */
#include "engine/jsonparse/Parse.hpp"

#include "support/Format.hpp"

namespace Engine::Json {

namespace {

// The document builder, with the failure's position kept and a depth limit added.
template <class json>
class Builder {
 public:
  explicit Builder(json& result) : dom_(result, false) {}

  bool null() { return dom_.null(); }
  bool boolean(bool value) { return dom_.boolean(value); }
  bool number_integer(json::number_integer_t value) { return dom_.number_integer(value); }
  bool number_unsigned(json::number_unsigned_t value) { return dom_.number_unsigned(value); }
  bool number_float(json::number_float_t value, const json::string_t& text) { return dom_.number_float(value, text); }
  bool string(json::string_t& value) { return dom_.string(value); }
  bool binary(json::binary_t& value) { return dom_.binary(value); }
  // Enter comes first, so a container beyond the limit is never added to the document.
  bool start_object(std::size_t size) { return Enter() && dom_.start_object(size); }
  bool key(json::string_t& value) { return dom_.key(value); }
  bool end_object() {
    --depth_;
    return dom_.end_object();
  }
  bool start_array(std::size_t size) { return Enter() && dom_.start_array(size); }
  bool end_array() {
    --depth_;
    return dom_.end_array();
  }
  // The parser counts bytes read, so the fault in [1,x] arrives as 4 and is stored as offset 3;
  // zero is kept, since subtracting would wrap.
  bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& error) {
    failure_ = ParseFailure{error.what(), position == 0 ? 0 : position - 1};
    return false;
  }

  const std::optional<ParseFailure>& failure() const { return failure_; }

 private:
  bool Enter() {
    // Level 512 passes and level 513 fails. The event carries no position, so the failure reports
    // 0.
    if (++depth_ <= kMaxDepth) return true;
    failure_ = ParseFailure{Support::Format("JSON nested deeper than {0} levels", kMaxDepth), 0};
    return false;
  }

  nlohmann::detail::json_sax_dom_parser<json> dom_;
  size_t depth_ = 0;
  std::optional<ParseFailure> failure_;
};

template <class json>
BasicParseResult<json> ParseAs(std::string_view text) {
  // Runs before parsing, so a NUL is reported even when a syntax error stands earlier in the text.
  if (size_t nul = text.find('\0'); nul != std::string_view::npos)
    return BasicParseResult<json>(ParseFailure{"JSON text holds a NUL byte", nul});
  json document;
  Builder<json> builder(document);
  // The final argument makes the parser reject anything but white space after the value.
  bool done = json::sax_parse(text.begin(), text.end(), &builder, json::input_format_t::json, true);
  if (done && !builder.failure()) return BasicParseResult<json>(std::move(document));
  if (builder.failure()) return BasicParseResult<json>(*builder.failure());
  // Reached when the parse stopped without a recorded failure; the end of the text serves as the
  // position.
  return BasicParseResult<json>(ParseFailure{"JSON text could not be parsed", text.size()});
}

}  // namespace

ParseResult Parse(std::string_view text) { return ParseAs<nlohmann::json>(text); }

OrderedParseResult ParseOrdered(std::string_view text) { return ParseAs<nlohmann::ordered_json>(text); }

nlohmann::json ParseOrDiscarded(std::string_view text) {
  ParseResult parsed = Parse(text);
  // Moving parsed selects the rvalue overload of document(), so the tree is moved out instead of
  // copied.
  return parsed.ok() ? std::move(parsed).document() : nlohmann::json(nlohmann::json::value_t::discarded);
}

}  // namespace Engine::Json
