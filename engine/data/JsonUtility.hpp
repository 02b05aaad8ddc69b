#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "engine/data/FieldVisitor.hpp"

// Stored records to and from JSON text, through their VisitFields listing. Reading is lenient
// (JsonFieldReader); text that is not a JSON object throws ArgumentError; empty text reads as
// nothing (a default record, an unchanged one). Object references cannot be resolved here: handles
// are written as null and read as empty, with a warning.
namespace Engine::JsonUtility {

std::string ToJson(const std::function<void(FieldVisitor&)>& visit, bool prettyPrint = false);
void FromJsonOverwrite(std::string_view json, const std::function<void(FieldVisitor&)>& visit);

// The writer only reads the fields it visits, so a const record is safe to list.
template <ListsFields T>
std::string ToJson(const T& record, bool prettyPrint = false) {
  return ToJson([&record](FieldVisitor& v) { VisitStoredFields(const_cast<T&>(record), v); }, prettyPrint);
}

template <ListsFields T>
void FromJsonOverwrite(std::string_view json, T& record) {
  FromJsonOverwrite(json, [&record](FieldVisitor& v) { VisitStoredFields(record, v); });
}

template <ListsFields T>
T FromJson(std::string_view json) {
  T record{};
  FromJsonOverwrite(json, record);
  return record;
}

}  // namespace Engine::JsonUtility
