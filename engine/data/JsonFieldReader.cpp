#include "engine/data/JsonFieldReader.hpp"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/console/Console.hpp"
#include "engine/data/JsonNumbers.hpp"
#include "engine/data/JsonValueKind.hpp"
#include "engine/core/Object.hpp"
#include "support/Format.hpp"

namespace Engine {

namespace {

using nlohmann::json;

// The declared type, or what kind of value fits when the type has no declared name.
std::string Expected(const FieldType& type) {
  std::string name = type.name();
  if (!name.empty() && name.find("<>") == std::string::npos) return name;
  switch (type.kind()) {
    case FieldKind::List: return "an array";
    case FieldKind::Struct:
    case FieldKind::Polymorphic: return "an object";
    default: return name.empty() ? "a value of another kind" : name;
  }
}

// The kinds a JSON number can be read into, where a number can still be refused for its value.
bool IsNumberKind(FieldKind kind) {
  return kind == FieldKind::Int32 || kind == FieldKind::Int64 || kind == FieldKind::UInt32 ||
         kind == FieldKind::Float || kind == FieldKind::Enum;
}

// Integers, and floats with an integral value, inside [min, max].
bool ReadInteger(const json& value, int64_t min, uint64_t max, int64_t& result) {
  if (value.is_number_unsigned()) {
    auto number = value.get<uint64_t>();
    if (number > max) return false;
    result = static_cast<int64_t>(number);
    return true;
  }
  if (value.is_number_integer()) {
    auto number = value.get<int64_t>();
    if (number < min || (number > 0 && static_cast<uint64_t>(number) > max)) return false;
    result = number;
    return true;
  }
  if (value.is_number_float()) {
    double number = value.get<double>();
    // 2^63 is the first double past the int64 range.
    if (!(number >= static_cast<double>(min) && number < 9223372036854775808.0) || std::trunc(number) != number)
      return false;
    result = static_cast<int64_t>(number);
    return number <= 0 || static_cast<uint64_t>(result) <= max;
  }
  return false;
}

template <class T>
bool ReadIntegerInto(const json& value, FieldRef field) {
  int64_t number = 0;
  if (!ReadInteger(value, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), number)) return false;
  field.As<T>() = static_cast<T>(number);
  return true;
}

bool ReadEnum(const json& value, FieldRef field) {
  const auto& type = static_cast<const EnumFieldType&>(*field.type);
  int64_t number = 0;
  if (value.is_string()) return type.Parse(value.get_ref<const std::string&>(), number) && type.Set(field.value, number);
  return ReadInteger(value, std::numeric_limits<int64_t>::min(), std::numeric_limits<uint64_t>::max(), number) &&
         type.Set(field.value, number);
}

// The leaf kinds; false when the value does not fit.
bool ReadLeaf(const json& value, FieldRef field) {
  switch (field.kind()) {
    case FieldKind::Bool:
      if (!value.is_boolean()) return false;
      field.As<bool>() = value.get<bool>();
      return true;
    case FieldKind::Int32: return ReadIntegerInto<int32_t>(value, field);
    case FieldKind::Int64: return ReadIntegerInto<int64_t>(value, field);
    case FieldKind::UInt32: return ReadIntegerInto<uint32_t>(value, field);
    case FieldKind::Float: return JsonNumbers::ReadFloat(value, field.As<float>());
    case FieldKind::Double: return JsonNumbers::ReadReal(value, field.As<double>());
    case FieldKind::String:
      if (!value.is_string()) return false;
      field.As<std::string>() = value.get<std::string>();
      return true;
    case FieldKind::Enum: return ReadEnum(value, field);
    default: return false;
  }
}

}  // namespace

JsonFieldReader::JsonFieldReader(const json& object, std::string source, ReferenceResolver* references,
                                 std::string path)
    : object_(object),
      source_(std::move(source)),
      prefix_(std::move(path)),
      root_{nullptr, prefix_},
      top_(*this),
      references_(references),
      path_(root_) {}

JsonFieldReader::JsonFieldReader(const json& object, const JsonFieldReader& parent, const FieldPath& path)
    : object_(object), top_(parent.top_), references_(parent.references_), path_(path) {}

void JsonFieldReader::Visit(std::string_view name, FieldRef field) {
  if (!object_.is_object()) return;
  auto member = object_.find(name);
  if (member == object_.end()) return;
  Read(*member, field, path_.Member(name));
}

bool JsonFieldReader::Read(const json& value, FieldRef field, std::string_view path) {
  return Read(value, field, path_.Member(path));
}

bool JsonFieldReader::Read(const json& value, FieldRef field, const FieldPath& path) {
  if (path.depth > kMaxDepth) return Warn(path, Support::Format("is nested deeper than {0} levels", kMaxDepth));
  switch (field.kind()) {
    case FieldKind::Struct: return ReadStruct(value, field, path);
    case FieldKind::List: return ReadList(value, field, path);
    case FieldKind::Optional: return ReadOptional(value, field, path);
    case FieldKind::Polymorphic: return ReadPolymorphic(value, field, path);
    case FieldKind::Reference: return ReadReference(value, field, path);
    default: return ReadLeaf(value, field) || Warn(value, field, path);
  }
}

bool JsonFieldReader::ReadStruct(const json& value, FieldRef field, const FieldPath& path) {
  if (!value.is_object()) return Warn(value, field, path);
  JsonFieldReader nested(value, *this, path);
  static_cast<const StructFieldType&>(*field.type).VisitFields(field.value, nested);
  return true;
}

bool JsonFieldReader::ReadList(const json& value, FieldRef field, const FieldPath& path) {
  if (!value.is_array()) return Warn(value, field, path);
  const auto& type = static_cast<const ListFieldType&>(*field.type);
  type.Resize(field.value, 0);
  type.Resize(field.value, value.size());
  for (size_t i = 0; i < value.size(); ++i)
    Read(value[i], FieldRef{&type.element(), type.Element(field.value, i)}, path.Element(i));
  return true;
}

bool JsonFieldReader::ReadOptional(const json& value, FieldRef field, const FieldPath& path) {
  const auto& type = static_cast<const OptionalFieldType&>(*field.type);
  if (value.is_null()) {
    type.Reset(field.value);
    return true;
  }
  bool hadValue = type.HasValue(field.value);
  if (Read(value, FieldRef{&type.element(), type.Emplace(field.value)}, path)) return true;
  if (!hadValue) type.Reset(field.value);
  return false;
}

bool JsonFieldReader::ReadPolymorphic(const json& value, FieldRef field, const FieldPath& path) {
  const auto& type = static_cast<const PolymorphicFieldType&>(*field.type);
  if (value.is_null()) {
    type.Reset(field.value);
    return true;
  }
  if (!value.is_object()) return Warn(value, field, path);
  auto typeName = value.find("$type");
  if (typeName == value.end() || !typeName->is_string())
    return Warn(path, "holds an object without a \"$type\" name");
  if (!type.Create(field.value, typeName->get_ref<const std::string&>()))
    return Warn(path, Support::Format("names the unknown type '{0}'", typeName->get_ref<const std::string&>()));
  JsonFieldReader nested(value, *this, path);
  type.VisitFields(field.value, nested);
  return true;
}

bool JsonFieldReader::ReadReference(const json& value, FieldRef field, const FieldPath& path) {
  const auto& type = static_cast<const ReferenceFieldType&>(*field.type);
  if (value.is_null()) return type.Set(field.value, nullptr);
  auto local = value.is_object() ? value.find("ref") : value.end();
  auto asset = value.is_object() ? value.find("asset") : value.end();
  Object* target = nullptr;
  if (local != value.end() && local->is_number_unsigned() &&
      local->get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) {
    return Warn(path, Support::Format("refers to the id {0}, which Int64 cannot hold", local->dump()));
  } else if (local != value.end() && local->is_number_integer()) {
    target = references_ ? references_->FindLocal(local->get<int64_t>()) : nullptr;
    if (!target) return Warn(path, Support::Format("refers to the unknown id {0}", local->get<int64_t>()));
  } else if (asset != value.end() && asset->is_string()) {
    const auto& assetPath = asset->get_ref<const std::string&>();
    target = references_ ? references_->FindAsset(assetPath, type) : nullptr;
    if (!target) return Warn(path, Support::Format("refers to the missing asset '{0}'", assetPath));
  } else {
    return Warn(value, field, path);
  }
  return type.Set(field.value, target) ||
         Warn(path, Support::Format("expects {0} but refers to {1}", type.name(), target->ToString()));
}

bool JsonFieldReader::Warn(const json& value, FieldRef field, const FieldPath& path) const {
  if (value.is_number() && IsNumberKind(field.kind()))
    return Warn(path, Support::Format("holds {0}, which {1} cannot hold", value.dump(), Expected(*field.type)));
  return Warn(path, Support::Format("expects {0} but holds {1}", Expected(*field.type), JsonValueKind(value)));
}

bool JsonFieldReader::Warn(const FieldPath& path, std::string_view problem) const {
  Console::Warning(
      Support::Format("{0}: the field '{1}' {2}; it keeps its value.", top_.source_, path.ToString(), problem));
  return false;
}

}  // namespace Engine
