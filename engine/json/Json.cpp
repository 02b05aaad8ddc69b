#include "engine/json/Json.hpp"

#include <nlohmann/json.hpp>

#include "engine/json/TypedReader.hpp"

namespace Engine::Json {

std::optional<std::string> ReadInto(const nlohmann::json& node, FieldRef value, ReadMode mode) {
  TypedReader reader(node, mode);
  reader.Read(node, value, {});
  return reader.fault();
}

}  // namespace Engine::Json
