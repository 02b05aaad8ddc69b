#include "engine/data/JsonText.hpp"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/jsonparse/Parse.hpp"
#include "support/Format.hpp"

namespace Engine {

namespace {

// The parser's message without its "[json.exception.parse_error.101] parse error at " prefix.
std::string_view Reason(std::string_view message) {
  if (auto end = message.find("] "); message.starts_with("[json.exception.") && end != std::string_view::npos)
    message.remove_prefix(end + 2);
  if (message.starts_with("parse error at ")) message.remove_prefix(15);
  return message;
}

// "line 2, column 9" of the byte offset.
std::string PlaceOf(std::string_view text, size_t offset) {
  size_t line = 1, lineStart = 0;
  for (size_t i = 0; i < offset && i < text.size(); ++i)
    if (text[i] == '\n') {
      ++line;
      lineStart = i + 1;
    }
  return Support::Format("line {0}, column {1}", line, offset - lineStart + 1);
}

// Where a failure is: the parser places its syntax errors in its message; a number it could not
// hold ("number overflow parsing '1e999'") is placed at its start, anything else at its offset.
std::string Placed(std::string_view text, const Json::ParseFailure& failure) {
  std::string_view reason = Reason(failure.message);
  if (reason.starts_with("line ")) return std::string(reason);
  size_t at = failure.position;
  size_t open = reason.find('\''), close = reason.rfind('\'');
  if (open < close)
    at = std::min(at, text.rfind(reason.substr(open + 1, close - open - 1), failure.position));
  return Support::Format("{0}: {1}", PlaceOf(text, at), reason);
}

}  // namespace

std::string ParseJson(std::string_view text, nlohmann::json& document) {
  Json::ParseResult parsed = Json::Parse(text);
  if (!parsed.ok()) {
    document = nullptr;
    return Placed(text, parsed.failure());
  }
  document = std::move(parsed).document();
  return {};
}

}  // namespace Engine
