/*
 * Answers the field walk's lookups and messages from simdjson's tree. The first lookup in an
 * Object has ReadTable copy the members into its table, and the count and distinct flag left there
 * decide whether later lookups search the table, call FindLater or scan the tree. Slots hold
 * pointers to the names, not copies, so the parsed tree must outlive the Object.
 */
#include "engine/json/TreeSource.hpp"

#include <algorithm>
#include <cstring>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "engine/data/JsonFieldWalkTemplate.hpp"
#include "engine/data/JsonValueKind.hpp"

namespace Engine::Json {

using simdjson::dom::element_type;

std::optional<TreeSource::Member> TreeSource::Find(Value object, std::string_view name) {
  std::optional<Member> found;
  // The scan runs to the end on purpose: each match overwrites the one before, so {"a":1,"a":2}
  // gives 2.
  for (simdjson::dom::key_value_pair member : simdjson::dom::object(object))
    if (member.key == name) found = Member{member.key, member.value};
  return found;
}

namespace {

// Slots keep elements as raw bytes moved by memcpy, which is defined only for trivially copyable
// types.
static_assert(std::is_trivially_copyable_v<simdjson::dom::element>);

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

void TreeSource::ReadTable(Object& object) {
  object.count = 0;
  uint64_t seen = 0;  // the NameBits of the names so far
  for (simdjson::dom::key_value_pair member : simdjson::dom::object(object.value)) {
    // Tested before the slot is written, so sixteen members fit and a seventeenth marks the object
    // as too large.
    if (object.count == Object::kTableSize) {
      object.count = Object::kTooLarge;
      return;
    }
    uint64_t bit = NameBit(member.key);
    // A shared bit only hints at a repeat: "id" and "ix" both give (2 * 7 + 105) & 63 = 55, so the
    // names are compared. Once false, distinct stays false.
    if (seen & bit)
      for (uint32_t i = 0; i < object.count && object.distinct; ++i) object.distinct = !Names(object.table[i], member.key);
    seen |= bit;
    Object::Slot& slot = object.table[object.count];
    slot.name = member.key.data();
    slot.length = member.key.size();
    std::memcpy(slot.value, static_cast<const void*>(&member.value), sizeof slot.value);
    ++object.count;
  }
}

std::optional<TreeSource::Member> TreeSource::FindLater(const Object& object, std::string_view name) {
  // Counts down so that the last of the repeated names is met first; with a count of zero the body
  // never runs.
  for (uint32_t i = object.count; i-- > 0;) {
    const Object::Slot& slot = object.table[i];
    if (!Names(slot, name)) continue;
    simdjson::dom::element value;
    std::memcpy(static_cast<void*>(&value), slot.value, sizeof value);
    return Member{std::string_view(slot.name, slot.length), value};
  }
  return std::nullopt;
}

std::optional<std::string_view> TreeSource::FirstMemberNotIn(Value object, std::string_view skipped,
                                                             const std::vector<std::string_view>& taken) {
  std::optional<std::string_view> least;
  for (simdjson::dom::key_value_pair member : simdjson::dom::object(object)) {
    if (member.key == skipped || std::find(taken.begin(), taken.end(), member.key) != taken.end()) continue;
    // Keeps the smallest name in byte order, so leftovers "b", "a" report "a" wherever they stand
    // in the text.
    if (!least || member.key < *least) least = member.key;
  }
  return least;
}

std::string_view TreeSource::KindName(Value value) { return JsonValueKind(Shape(value)); }

std::string TreeSource::NumberText(Value value) { return Shape(value).dump(); }

}  // namespace Engine::Json

namespace Engine {
// The one instantiation behind the header's extern template declaration; without it, users of the
// walk would not link.
template class BasicJsonFieldWalk<Json::TreeSource>;
}  // namespace Engine
