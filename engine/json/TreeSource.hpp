#pragma once
#include <simdjson.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/JsonFieldWalk.hpp"

namespace Engine::Json {

// simdjson's tree as a source of the field walk (see NlohmannJsonSource): every test, read, lookup
// and message gives what the nlohmann document FastParse builds from the same tree gives, so a walk
// over either fills the same fields and reports the same faults. Only for files that use simdjson.
struct TreeSource {
  using Value = simdjson::dom::element;
  struct Member {
    std::string_view name;
    simdjson::dom::element value;
  };
  // The object a walk keeps: its members are read into a small table on the first lookup, and
  // while their names are distinct a lookup starts after the member found last (fields are listed
  // mostly in the members' order); larger objects are scanned in the tree. The table is left
  // uninitialised until it is read.
  struct Object {
    static constexpr uint32_t kTableSize = 16;
    static constexpr uint32_t kUnread = kTableSize + 1;
    static constexpr uint32_t kTooLarge = kTableSize + 2;
    struct Slot {
      const char* name;
      size_t length;
      alignas(simdjson::dom::element) unsigned char value[sizeof(simdjson::dom::element)];
    };

    simdjson::dom::element value;
    uint32_t count = kUnread;  // of the table's members, or one of the two marks
    uint32_t next = 0;         // where a lookup starts while the names are distinct
    bool distinct = true;
    Slot table[kTableSize];
  };
  static Object ObjectOf(Value value) {
    Object object;
    object.value = value;
    return object;
  }
  static bool IsObject(const Object& object) { return IsObject(object.value); }
  static bool IsObject(Value value) { return value.type() == simdjson::dom::element_type::OBJECT; }
  static bool IsArray(Value value) { return value.type() == simdjson::dom::element_type::ARRAY; }
  static bool IsNull(Value value) { return value.type() == simdjson::dom::element_type::NULL_VALUE; }
  static bool IsBool(Value value) { return value.type() == simdjson::dom::element_type::BOOL; }
  static bool IsString(Value value) { return value.type() == simdjson::dom::element_type::STRING; }
  static bool IsNumber(Value value) { return IsSigned(value) || IsUnsigned(value) || IsFloat(value); }
  static bool IsUnsigned(Value value) { return value.type() == simdjson::dom::element_type::UINT64; }
  static bool IsSigned(Value value) { return value.type() == simdjson::dom::element_type::INT64; }
  static bool IsFloat(Value value) { return value.type() == simdjson::dom::element_type::DOUBLE; }
  // The reads below are called only for a value of their kind.
  static bool GetBool(Value value) { return value.get_bool().value_unsafe(); }
  static uint64_t GetUnsigned(Value value) { return value.get_uint64().value_unsafe(); }
  static int64_t GetSigned(Value value) { return value.get_int64().value_unsafe(); }
  // Any number, as nlohmann converts its integers.
  static double GetDouble(Value value) { return value.get_double().value_unsafe(); }
  static std::string_view GetString(Value value) { return value.get_string().value_unsafe(); }
  // The later of repeated names, as the document FastParse builds keeps.
  static std::optional<Member> Find(Value object, std::string_view name);
  static std::optional<Member> Find(Object& object, std::string_view name) {
    if (object.count == Object::kUnread) ReadTable(object);
    if (object.count == Object::kTooLarge) return Find(object.value, name);
    if (!object.distinct) return FindLater(object, name);
    for (uint32_t k = 0, i = object.next; k < object.count; ++k, i = i + 1 == object.count ? 0 : i + 1) {
      const Object::Slot& slot = object.table[i];
      if (!Names(slot, name)) continue;
      object.next = i + 1 == object.count ? 0 : i + 1;
      simdjson::dom::element value;
      std::memcpy(static_cast<void*>(&value), slot.value, sizeof value);
      return Member{std::string_view(slot.name, slot.length), value};
    }
    return std::nullopt;
  }
  static bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && SameBytes(a.data(), b.data(), a.size());
  }
  // A bit of a name's length and first byte: names with different bits differ.
  static uint64_t NameBit(std::string_view name) {
    unsigned first = name.empty() ? 0 : static_cast<unsigned char>(name[0]);
    return uint64_t{1} << ((name.size() * 7 + first) & 63);
  }
  // The n bytes at a and b are equal; names are short, so words are compared inline (overlapping
  // at the end) instead of calling memcmp.
  static bool SameBytes(const char* a, const char* b, size_t n) {
    if (n >= 8) {
      for (size_t i = 0; i + 8 < n; i += 8)
        if (Word<uint64_t>(a + i) != Word<uint64_t>(b + i)) return false;
      return Word<uint64_t>(a + n - 8) == Word<uint64_t>(b + n - 8);
    }
    if (n >= 4) return Word<uint32_t>(a) == Word<uint32_t>(b) && Word<uint32_t>(a + n - 4) == Word<uint32_t>(b + n - 4);
    for (size_t i = 0; i < n; ++i)
      if (a[i] != b[i]) return false;
    return true;
  }
  template <class W>
  static W Word(const char* bytes) {
    W word;
    std::memcpy(&word, bytes, sizeof word);
    return word;
  }
  static std::optional<std::string_view> FirstMemberNotIn(Value object, std::string_view skipped,
                                                          const std::vector<std::string_view>& taken);
  static std::optional<std::string_view> FirstMemberNotIn(const Object& object, std::string_view skipped,
                                                          const std::vector<std::string_view>& taken) {
    return FirstMemberNotIn(object.value, skipped, taken);
  }
  static size_t Size(Value array) { return array.get_array().value_unsafe().size(); }
  static simdjson::dom::array Elements(Value array) { return array.get_array().value_unsafe(); }
  static std::string_view KindName(Value value);
  static std::string NumberText(Value value);

 private:
  static bool Names(const Object::Slot& slot, std::string_view name) {
    return slot.length == name.size() && SameBytes(slot.name, name.data(), name.size());
  }
  // Reads the members into the table, noting whether a name repeats; once per object.
  static void ReadTable(Object& object);
  // Find among repeated names: the later one.
  static std::optional<Member> FindLater(const Object& object, std::string_view name);
};

}  // namespace Engine::Json

namespace Engine {
extern template class BasicJsonFieldWalk<Json::TreeSource>;
}  // namespace Engine
