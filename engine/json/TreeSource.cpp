#include "engine/json/TreeSource.hpp"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/data/JsonFieldWalkTemplate.hpp"
#include "engine/data/JsonValueKind.hpp"

namespace Engine {
template class BasicJsonFieldWalk<Json::TreeSource>;
}  // namespace Engine

namespace Engine::Json {

using simdjson::dom::element_type;

double TreeSource::GetDouble(Value value) {
  switch (value.type()) {
    case element_type::INT64: return static_cast<double>(int64_t(value));
    case element_type::UINT64: return static_cast<double>(uint64_t(value));
    default: return double(value);
  }
}

std::optional<TreeSource::Member> TreeSource::Find(Value object, std::string_view name) {
  std::optional<Member> found;
  for (simdjson::dom::key_value_pair member : simdjson::dom::object(object))
    if (member.key == name) found = Member{member.key, member.value};
  return found;
}

std::optional<TreeSource::Member> TreeSource::Find(Object& object, std::string_view name) {
  if (object.count == Object::kUnread) {
    object.count = 0;
    for (simdjson::dom::key_value_pair member : simdjson::dom::object(object.value)) {
      if (object.count == Object::kTableSize) {
        object.count = Object::kTooLarge;
        break;
      }
      object.members[object.count++] = Member{member.key, member.value};
    }
  }
  if (object.count == Object::kTooLarge) return Find(object.value, name);
  for (uint32_t i = object.count; i-- > 0;)  // the later of repeated names
    if (object.members[i].name == name) return object.members[i];
  return std::nullopt;
}

std::optional<std::string_view> TreeSource::FirstMemberNotIn(Value object, std::string_view skipped,
                                                             const std::vector<std::string_view>& taken) {
  std::optional<std::string_view> least;
  for (simdjson::dom::key_value_pair member : simdjson::dom::object(object)) {
    if (member.key == skipped || std::find(taken.begin(), taken.end(), member.key) != taken.end()) continue;
    if (!least || member.key < *least) least = member.key;
  }
  return least;
}

namespace {
// The node FastParse builds for a scalar; an empty one of the same kind for an object or array.
nlohmann::json Shape(simdjson::dom::element value) {
  switch (value.type()) {
    case element_type::OBJECT: return nlohmann::json::object();
    case element_type::ARRAY: return nlohmann::json::array();
    case element_type::INT64: return int64_t(value);
    case element_type::UINT64: return uint64_t(value);
    case element_type::DOUBLE: return double(value);
    case element_type::STRING: return std::string_view(value);
    case element_type::BOOL: return bool(value);
    case element_type::NULL_VALUE: break;
  }
  return nullptr;
}
}  // namespace

std::string_view TreeSource::KindName(Value value) { return JsonValueKind(Shape(value)); }

std::string TreeSource::NumberText(Value value) { return Shape(value).dump(); }

}  // namespace Engine::Json
