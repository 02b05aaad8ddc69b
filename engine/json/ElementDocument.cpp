/*
 * Holds one parsed text and hands out its parts as Elements, which only point at values stored
 * here. Parse fills either the simdjson tree or the nlohmann node, and the other methods choose
 * their path by whether tree is set. MemberArray and Members append to the shared stores without a
 * lock, so calls to them must not overlap.
 */
#include "engine/json/ElementDocument.hpp"

#include <simdjson.h>

#include <deque>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "engine/json/TreeParse.hpp"

namespace Engine::Json {

// The tree with its parser, or Parse's document; the parts handed out as Elements.
struct ElementDocument::Parsed {
  // Owns the buffers that tree points into, so it must live as long as tree and not parse again.
  simdjson::dom::parser parser;
  std::optional<simdjson::dom::element> tree;
  nlohmann::json node;
  std::string refusedText;  // kept for Members, where simdjson refused it
  // A deque, since adding at its end leaves earlier values in place; a vector could move them and
  // break the Elements already given out.
  mutable std::deque<simdjson::dom::element> parts;  // an Element points at its tree value here
  mutable std::deque<nlohmann::json> nodes;          // or at its node here
};

ElementDocument::ElementDocument() : parsed_(std::make_unique<Parsed>()) {}

// Defined here because unique_ptr needs the complete Parsed to delete it.
ElementDocument::~ElementDocument() = default;

std::optional<ParseFailure> ElementDocument::Parse(std::string_view text) {
  parsed_->tree = ParseTree(parsed_->parser, text);
  if (parsed_->tree) return std::nullopt;
  ParseResult parsed = Json::Parse(text);
  if (!parsed.ok()) return parsed.failure();
  parsed_->node = std::move(parsed).document();
  parsed_->refusedText = text;
  return std::nullopt;
}

Element ElementDocument::root() const {
  return parsed_->tree ? Element(*parsed_->tree) : Element(parsed_->node);
}

bool ElementDocument::MemberArray(std::string_view name, std::vector<Element>& elements) const {
  if (!parsed_->tree) {
    const nlohmann::json& root = parsed_->node;
    auto member = root.is_object() ? root.find(name) : root.end();
    if (member == root.end() || !member->is_array()) return false;
    // These Elements point straight into the stored document, so no copy is kept.
    for (const nlohmann::json& element : *member) elements.emplace_back(element);
    return true;
  }
  simdjson::dom::object object;
  if (parsed_->tree->get(object) != simdjson::SUCCESS) return false;
  std::optional<simdjson::dom::element> found;
  // Runs through all members without stopping at a match, so that the last of repeated names wins.
  for (simdjson::dom::key_value_pair member : object)
    if (member.key == name) found = member.value;
  simdjson::dom::array array;
  if (!found || found->get(array) != simdjson::SUCCESS) return false;
  // Iteration gives a temporary element, so it is stored in parts for the Element to point at.
  for (simdjson::dom::element element : array) elements.emplace_back(parsed_->parts.emplace_back(element));
  return true;
}

void ElementDocument::Members(std::vector<std::string>& names, std::vector<Element>& values) const {
  if (!parsed_->tree) {  // Parse's document sorts its names: the text order comes from ParseOrdered
    OrderedParseResult ordered = ParseOrdered(parsed_->refusedText);
    if (!ordered.ok() || !ordered.document().is_object()) return;
    for (const auto& [name, value] : ordered.document().items()) {
      names.push_back(name);
      // ordered ends with this call, so each value is copied into nodes to outlive it.
      values.emplace_back(parsed_->nodes.emplace_back(value));
    }
    return;
  }
  simdjson::dom::object object;
  if (parsed_->tree->get(object) != simdjson::SUCCESS) return;
  // Maps a name to its index in values. For {"a":1,"b":2,"a":3} a gets 0 and b gets 1; the second
  // a is not fresh and replaces values[0], giving a = 3, b = 2.
  std::unordered_map<std::string_view, size_t> places;
  for (simdjson::dom::key_value_pair member : object) {
    auto [place, fresh] = places.try_emplace(member.key, values.size());
    if (fresh) {
      names.emplace_back(member.key);
      values.emplace_back(parsed_->parts.emplace_back(member.value));
    } else {
      values[place->second] = Element(parsed_->parts.emplace_back(member.value));
    }
  }
}

}  // namespace Engine::Json
