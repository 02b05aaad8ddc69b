/*
 * Reads a parsed value into a typed one through its field description and returns the first fault.
 * An Element holding a node goes to the nlohmann overload; one holding a tree is walked with the
 * same mode policy.
 */
#include "engine/json/Json.hpp"

#include <nlohmann/json.hpp>

#include "engine/json/TreeSource.hpp"
#include "engine/json/TypedReader.hpp"

namespace Engine::Json {

std::optional<std::string> ReadInto(const nlohmann::json& node, FieldRef value, ReadMode mode) {
  TypedReader reader(node, mode);
  reader.Read(node, value, {});
  return reader.fault();
}

std::optional<std::string> ReadInto(const Element& element, FieldRef value, ReadMode mode) {
  if (element.node()) return ReadInto(*element.node(), value, mode);
  JsonWalkRun run(TypedReader::Policy(mode), {});
  FieldPath root{nullptr, {}};
  BasicJsonFieldWalk<TreeSource> walk(*element.tree(), run, root);
  walk.Read(*element.tree(), value, root);
  return std::move(run.fault);
}

}  // namespace Engine::Json
