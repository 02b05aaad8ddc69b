#include "engine/json/FastParse.hpp"

#include <simdjson.h>

#include <algorithm>
#include <array>
#include <string>

#include "engine/json/TreeParse.hpp"

namespace Engine::Json {
namespace {

using nlohmann::json;

// Texts up to this size reuse one parser per thread; larger ones get their own, so a worker does not
// keep the buffers of a large document.
constexpr size_t kReusedParserCapacity = 1 << 20;
// Larger objects are built anew rather than matched member by member.
constexpr size_t kMaxReusedMembers = 32;

json Build(simdjson::dom::element element) {
  switch (element.type()) {
    case simdjson::dom::element_type::OBJECT: {
      json object = json::object();
      auto& members = object.get_ref<json::object_t&>();
      // A repeated name takes the later value, as Parse does.
      for (auto [name, value] : simdjson::dom::object(element)) members.insert_or_assign(std::string(name), Build(value));
      return object;
    }
    case simdjson::dom::element_type::ARRAY: {
      simdjson::dom::array values(element);
      json array = json::array();
      auto& items = array.get_ref<json::array_t&>();
      items.reserve(values.size());
      for (simdjson::dom::element value : values) items.push_back(Build(value));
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

void Assign(json& target, simdjson::dom::element element);

// Members found by name are assigned in place; names the object no longer has are erased.
void AssignObject(json& target, simdjson::dom::element element) {
  simdjson::dom::object object(element);
  if (!target.is_object() || object.size() > kMaxReusedMembers) {
    target = Build(element);
    return;
  }
  auto& members = target.get_ref<json::object_t&>();
  std::array<const json::object_t::value_type*, kMaxReusedMembers> seen{};
  size_t count = 0;
  for (auto [name, value] : object) {
    auto member = members.find(name);
    if (member == members.end())
      member = members.emplace(std::string(name), Build(value)).first;
    else
      Assign(member->second, value);
    seen[count++] = &*member;
  }
  // Every member is one of the text's when as many distinct members were seen (a name may repeat).
  std::sort(seen.begin(), seen.begin() + count);
  auto seenEnd = std::unique(seen.begin(), seen.begin() + count);
  if (seenEnd - seen.begin() == static_cast<std::ptrdiff_t>(members.size())) return;
  std::erase_if(members, [&](const auto& member) { return !std::binary_search(seen.begin(), seenEnd, &member); });
}

void Assign(json& target, simdjson::dom::element element) {
  switch (element.type()) {
    case simdjson::dom::element_type::OBJECT: AssignObject(target, element); return;
    case simdjson::dom::element_type::ARRAY: {
      if (!target.is_array()) target = json::array();
      auto& items = target.get_ref<json::array_t&>();
      size_t count = 0;
      for (simdjson::dom::element value : simdjson::dom::array(element)) {
        if (count < items.size())
          Assign(items[count], value);
        else
          items.push_back(Build(value));
        ++count;
      }
      items.erase(items.begin() + static_cast<std::ptrdiff_t>(count), items.end());
      return;
    }
    case simdjson::dom::element_type::STRING:
      if (target.is_string()) {
        target.get_ref<std::string&>().assign(std::string_view(element));
        return;
      }
      break;
    default: break;
  }
  target = Build(element);
}

static_assert(kParsePadding == simdjson::SIMDJSON_PADDING);

// Calls use(root) with simdjson's tree of text; false when simdjson refuses the text.
template <class Use>
bool WithTree(std::string_view text, const Use& use, bool padded = false) {
  auto run = [&](simdjson::dom::parser& parser) {
    std::optional<simdjson::dom::element> root = ParseTree(parser, text, padded);
    if (root) use(*root);
    return root.has_value();
  };
  // A use that parses again (a converter of ParseElement reading a text of its own) gets a parser of
  // its own, so the tree it is reading stays whole.
  thread_local bool reusedInUse = false;
  if (text.size() <= kReusedParserCapacity && !reusedInUse) {
    thread_local simdjson::dom::parser parser;
    reusedInUse = true;
    struct Release {
      ~Release() { reusedInUse = false; }
    } release;
    return run(parser);
  }
  simdjson::dom::parser parser;
  return run(parser);
}

}  // namespace

// The depth limit is set with the buffers; parse keeps it when it grows them.
std::optional<simdjson::dom::element> ParseTree(simdjson::dom::parser& parser, std::string_view text, bool padded) {
  if (parser.max_depth() != kMaxDepth && parser.allocate(text.size(), kMaxDepth) != simdjson::SUCCESS)
    return std::nullopt;
  simdjson::dom::element root;
  if (parser.parse(text.data(), text.size(), !padded).get(root) != simdjson::SUCCESS) return std::nullopt;
  return root;
}

ParseResult FastParse(std::string_view text) {
  std::optional<json> document;
  if (!WithTree(text, [&](simdjson::dom::element root) { document = Build(root); })) return Parse(text);
  return ParseResult(std::move(*document));
}

std::optional<ParseFailure> FastParseInto(std::string_view text, nlohmann::json& document) {
  if (WithTree(text, [&](simdjson::dom::element root) { Assign(document, root); })) return std::nullopt;
  document = nullptr;
  ParseResult parsed = Parse(text);
  if (parsed.ok()) {  // simdjson refused what Parse reads (integers beyond 64 bits)
    document = std::move(parsed).document();
    return std::nullopt;
  }
  return parsed.failure();
}

std::optional<ParseFailure> ParseElementThrough(std::string_view text, void (*use)(const void*, const Element&),
                                                const void* context, bool padded) {
  if (WithTree(text, [&](simdjson::dom::element root) { use(context, Element(root)); }, padded)) return std::nullopt;
  ParseResult parsed = Parse(text);
  if (!parsed.ok()) return parsed.failure();
  use(context, Element(parsed.document()));
  return std::nullopt;
}

}  // namespace Engine::Json
