#pragma once
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/data/FieldTraits.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/json/Element.hpp"
#include "engine/json/JsonError.hpp"
#include "engine/jsonparse/Parse.hpp"
#include "engine/json/ReadMode.hpp"
#include "engine/json/TreeFieldVisitor.hpp"

// Typed reading of JSON through the stored-field listings (VisitFields), for any type the field
// descriptors cover: records, lists, optionals, numbers, strings, enums.
namespace Engine::Json {

// Reads node into the erased value; the first fault (naming the member path) or none. On a fault
// the value may be partly filled.
std::optional<std::string> ReadInto(const nlohmann::json& node, FieldRef value, ReadMode mode);

// ReadInto for a parsed element: the same fields and fault as for the nlohmann node FastParse builds
// from the same text.
std::optional<std::string> ReadInto(const Element& element, FieldRef value, ReadMode mode);

// Reads node into value; the first fault or none.
template <class T>
std::optional<std::string> Read(const nlohmann::json& node, T& value, ReadMode mode) {
  return ReadInto(node, FieldRef{&FieldTypeOf<T>(), &value}, mode);
}

// Converts one node into a new T (declared members it lacks keep T's defaults). Throws JsonError.
template <class T>
T ToObject(const nlohmann::json& node, ReadMode mode = ReadMode::Lenient) {
  T value{};
  if (auto fault = Read(node, value, mode)) throw JsonError(std::move(*fault));
  return value;
}

// ToObject for a parsed element, the same way; a type with a listing template read from simdjson's
// tree goes through TreeFieldVisitor first. Throws JsonError.
template <class T>
T ToObject(const Element& element, ReadMode mode = ReadMode::Lenient) {
  T value{};  // the one value returned, so that it is made in place
  if constexpr (TreeFieldVisitor::kListed<T>) {
    if (element.tree()) {
      if (TreeFieldVisitor::Convert(*element.tree(), value, mode)) return value;
      value = T{};
    }
  }
  if (auto fault = ReadInto(element, FieldRef{&FieldTypeOf<T>(), &value}, mode)) throw JsonError(std::move(*fault));
  return value;
}

// Parses text and converts it into a new T. Throws JsonError (with the byte position for bad text).
template <class T>
T ParseAs(std::string_view text, ReadMode mode) {
  ParseResult parsed = Parse(text);
  if (!parsed.ok()) throw JsonError(parsed.failure().message, parsed.failure().position);
  return ToObject<T>(parsed.document(), mode);
}

}  // namespace Engine::Json
