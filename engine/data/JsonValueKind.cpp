/*
 * Maps a JSON value's stored type to a phrase with its article, ready to drop into a message.
 */
#include "engine/data/JsonValueKind.hpp"

#include <nlohmann/json.hpp>

namespace Engine {

std::string_view JsonValueKind(const nlohmann::json& value) {
  using nlohmann::json;
  switch (value.type()) {
    case json::value_t::null: return "null";
    case json::value_t::boolean: return "a boolean";
    // The parser stores 5 as unsigned and -5 as signed, a difference of no interest to a reader of
    // messages.
    case json::value_t::number_integer:
    case json::value_t::number_unsigned: return "an integer";
    case json::value_t::number_float: return "a fractional number";
    case json::value_t::string: return "a string";
    case json::value_t::array: return "an array";
    case json::value_t::object: return "an object";
    default: return "binary data";
  }
}

}  // namespace Engine
