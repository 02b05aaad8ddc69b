/*
 * Asks whichever parsed value is set, simdjson's or nlohmann's, whether it is an object.
 */
#include "engine/json/Element.hpp"

#include <simdjson.h>

#include <nlohmann/json.hpp>

namespace Engine::Json {

bool Element::isObject() const {
  return tree_ ? tree_->type() == simdjson::dom::element_type::OBJECT : node_->is_object();
}

}  // namespace Engine::Json
