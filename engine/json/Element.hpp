#pragma once
#include <nlohmann/json_fwd.hpp>

namespace simdjson::dom {
class element;
}

namespace Engine::Json {

// One parsed JSON value as a reader hands it to a converter, valid for the converter's call only: a
// value of simdjson's tree where simdjson read the text, else the document Parse built (texts
// simdjson refuses, such as integers beyond 64 bits). ToObject converts either the same way.
class Element {
 public:
  explicit Element(const simdjson::dom::element& tree) : tree_(&tree) {}
  explicit Element(const nlohmann::json& node) : node_(&node) {}

  bool isObject() const;
  // One of the two is set.
  const simdjson::dom::element* tree() const { return tree_; }
  const nlohmann::json* node() const { return node_; }

 private:
  const simdjson::dom::element* tree_ = nullptr;
  const nlohmann::json* node_ = nullptr;
};

}  // namespace Engine::Json
