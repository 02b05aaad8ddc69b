#include "engine/data/JsonText.hpp"

#include <nlohmann/json.hpp>

#include "support/Format.hpp"

namespace Engine {

namespace {

// The parser's text without its "[json.exception.parse_error.101] parse error at " prefix.
std::string_view Reason(const nlohmann::json::exception& error) {
  std::string_view text = error.what();
  if (auto end = text.find("] "); text.starts_with("[json.exception.") && end != std::string_view::npos)
    text.remove_prefix(end + 2);
  if (text.starts_with("parse error at ")) text.remove_prefix(15);
  return text;
}

// "line 2, column 9" of the first occurrence of token, which the parser quoted without a position.
std::string PlaceOf(std::string_view text, std::string_view token) {
  size_t at = token.empty() ? std::string_view::npos : text.find(token);
  if (at == std::string_view::npos) return "somewhere";
  size_t line = 1, lineStart = 0;
  for (size_t i = 0; i < at; ++i)
    if (text[i] == '\n') {
      ++line;
      lineStart = i + 1;
    }
  return Support::Format("line {0}, column {1}", line, at - lineStart + 1);
}

}  // namespace

std::string ParseJson(std::string_view text, nlohmann::json& document) {
  try {
    document = nlohmann::json::parse(text);
    return {};
  } catch (const nlohmann::json::out_of_range& error) {  // "number overflow parsing '1e999'"
    document = nullptr;
    std::string_view reason = Reason(error);
    size_t open = reason.find('\'');
    size_t close = reason.rfind('\'');
    std::string_view token = open < close ? reason.substr(open + 1, close - open - 1) : std::string_view{};
    return Support::Format("{0}: {1}", PlaceOf(text, token), reason);
  } catch (const nlohmann::json::exception& error) {
    document = nullptr;
    return std::string(Reason(error));
  }
}

}  // namespace Engine
