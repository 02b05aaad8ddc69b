/*
 * Converts type-erased fields into an ordered JSON tree. Visit stores a result under the field's
 * name, and Write picks the conversion by kind, recursing for list elements and optional contents.
 * Structs and polymorphic objects each get a fresh object and a nested writer that is handed the
 * same references pointer, so a namer given at the top serves every depth. Problems are reported
 * on the console and leave a null in the output, so one bad field does not stop the rest.
 */
#include "engine/data/JsonFieldWriter.hpp"

#include <charconv>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/console/Console.hpp"
#include "engine/core/Object.hpp"
#include "support/Format.hpp"

namespace Engine {

namespace {

using nlohmann::ordered_json;

ordered_json NonFinite(double value) {
  if (std::isnan(value)) return "NaN";
  return value > 0 ? "Infinity" : "-Infinity";
}

ordered_json Real(double value) {
  if (!std::isfinite(value)) return NonFinite(value);
  return value;
}

// The double nearest to the float's shortest decimal text, so the file shows "0.1", not
// "0.10000000149011612", and reads back to the same float.
ordered_json Real(float value) {
  if (!std::isfinite(value)) return NonFinite(value);
  char text[32];
  // to_chars adds no terminator, so the end pointer it returns is what bounds the text for
  // from_chars below. The shortest form of a finite float fits easily in 32 characters.
  auto end = std::to_chars(text, text + sizeof text, value).ptr;
  double shortest = 0;
  std::from_chars(text, end, shortest);
  return shortest;
}

}  // namespace

JsonFieldWriter::JsonFieldWriter(ordered_json& object, ReferenceNamer* references)
    : object_(object), references_(references) {
  // An object passed in keeps its members, and a visited field replaces a member of the same name;
  // a value of any other type, null included, is discarded for an empty object.
  if (!object_.is_object()) object_ = ordered_json::object();
}

void JsonFieldWriter::Visit(std::string_view name, FieldRef field) { object_[std::string(name)] = Write(field); }

ordered_json JsonFieldWriter::Write(FieldRef field) {
  switch (field.kind()) {
    case FieldKind::Bool: return field.As<bool>();
    case FieldKind::Int32: return field.As<int32_t>();
    case FieldKind::Int64: return field.As<int64_t>();
    case FieldKind::UInt32: return field.As<uint32_t>();
    case FieldKind::Float: return Real(field.As<float>());
    case FieldKind::Double: return Real(field.As<double>());
    case FieldKind::String: return field.As<std::string>();
    case FieldKind::Enum: return static_cast<const EnumFieldType&>(*field.type).Get(field.value);
    case FieldKind::Struct: return WriteStruct(field);
    case FieldKind::List: {
      const auto& type = static_cast<const ListFieldType&>(*field.type);
      ordered_json list = ordered_json::array();
      for (size_t i = 0, n = type.Size(field.value); i < n; ++i)
        list.push_back(Write(FieldRef{&type.element(), type.Element(field.value, i)}));
      return list;
    }
    case FieldKind::Optional: {
      const auto& type = static_cast<const OptionalFieldType&>(*field.type);
      if (!type.HasValue(field.value)) return nullptr;
      // Emplace is reached only after HasValue, so writing never asks it to fill an empty
      // optional.
      return Write(FieldRef{&type.element(), type.Emplace(field.value)});
    }
    case FieldKind::Polymorphic: return WritePolymorphic(field);
    case FieldKind::Reference: return WriteReference(field);
  }
  return nullptr;
}

ordered_json JsonFieldWriter::WriteStruct(FieldRef field) {
  ordered_json object = ordered_json::object();
  JsonFieldWriter nested(object, references_);
  static_cast<const StructFieldType&>(*field.type).VisitFields(field.value, nested);
  return object;
}

ordered_json JsonFieldWriter::WritePolymorphic(FieldRef field) {
  const auto& type = static_cast<const PolymorphicFieldType&>(*field.type);
  if (type.IsNull(field.value)) return nullptr;
  std::string typeName = type.RuntimeTypeName(field.value);
  // The pointer is not null here, so an empty name means that the registry has no entry for the
  // object's exact runtime type.
  if (typeName.empty()) {
    Console::Error(Support::Format("A {0} field holds an object of a type that is not registered for storing; "
                                   "it is written as null.",
                                   type.name()));
    return nullptr;
  }
  ordered_json object = ordered_json::object();
  // An ordered_json object keeps insertion order, so setting the type name before the visit puts
  // it ahead of the fields.
  object["$type"] = typeName;
  JsonFieldWriter nested(object, references_);
  type.VisitFields(field.value, nested);
  return object;
}

ordered_json JsonFieldWriter::WriteReference(FieldRef field) {
  Object* target = static_cast<const ReferenceFieldType&>(*field.type).Get(field.value);
  if (!target) return nullptr;
  if (references_) {
    // The local id is tried first, so a target that has both names is stored as a ref. The double
    // braces build an object with one member, such as {"ref": 8}, not an array.
    if (auto id = references_->LocalId(*target)) return ordered_json{{"ref", *id}};
    if (auto path = references_->AssetPath(*target)) return ordered_json{{"asset", *path}};
  }
  Console::Warning(Support::Format("The reference to {0} lies outside the written data; it is written as null.",
                                   target->ToString()));
  return nullptr;
}

}  // namespace Engine
