#include "engine/json/FastParse.hpp"

#include <simdjson.h>

#include <string>

namespace Engine::Json {
namespace {

using nlohmann::json;

// Texts up to this size reuse one parser per thread; larger ones get their own, so a worker does not
// keep the buffers of a large document.
constexpr size_t kReusedParserCapacity = 1 << 20;

json Build(simdjson::dom::element element) {
  switch (element.type()) {
    case simdjson::dom::element_type::OBJECT: {
      json object = json::object();
      // A repeated name takes the later value, as Parse does.
      for (auto [name, value] : simdjson::dom::object(element)) object[std::string(name)] = Build(value);
      return object;
    }
    case simdjson::dom::element_type::ARRAY: {
      json array = json::array();
      for (simdjson::dom::element value : simdjson::dom::array(element)) array.push_back(Build(value));
      return array;
    }
    case simdjson::dom::element_type::INT64: return int64_t(element);
    case simdjson::dom::element_type::UINT64: return uint64_t(element);
    case simdjson::dom::element_type::DOUBLE: return double(element);
    case simdjson::dom::element_type::STRING: return std::string(std::string_view(element));
    case simdjson::dom::element_type::BOOL: return bool(element);
    case simdjson::dom::element_type::NULL_VALUE: return nullptr;
  }
  return nullptr;
}

// The depth limit is set with the buffers; parse keeps it when it grows them.
std::optional<json> TryBuild(simdjson::dom::parser& parser, std::string_view text) {
  if (parser.max_depth() != kMaxDepth && parser.allocate(text.size(), kMaxDepth) != simdjson::SUCCESS)
    return std::nullopt;
  simdjson::dom::element root;
  if (parser.parse(text.data(), text.size()).get(root) != simdjson::SUCCESS) return std::nullopt;
  return Build(root);
}

}  // namespace

ParseResult FastParse(std::string_view text) {
  std::optional<json> document;
  if (text.size() <= kReusedParserCapacity) {
    thread_local simdjson::dom::parser parser;
    document = TryBuild(parser, text);
  } else {
    simdjson::dom::parser parser;
    document = TryBuild(parser, text);
  }
  if (!document) return Parse(text);
  return ParseResult(std::move(*document));
}

}  // namespace Engine::Json
