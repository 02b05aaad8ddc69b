#include "engine/json/TypedReader.hpp"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/data/JsonNumbers.hpp"
#include "engine/data/JsonValueKind.hpp"
#include "support/Format.hpp"

namespace Engine::Json {

namespace {

using nlohmann::json;

// Integer numbers only (1.0 is a float, not an integer), inside T's range.
template <class T>
bool ReadInteger(const json& value, T& result) {
  if (value.is_number_unsigned()) {
    auto number = value.get<uint64_t>();
    if (number > static_cast<uint64_t>(std::numeric_limits<T>::max())) return false;
    result = static_cast<T>(number);
    return true;
  }
  if (!value.is_number_integer()) return false;
  auto number = value.get<int64_t>();
  if (number < static_cast<int64_t>(std::numeric_limits<T>::min())) return false;
  if (number > 0 && static_cast<uint64_t>(number) > static_cast<uint64_t>(std::numeric_limits<T>::max()))
    return false;
  result = static_cast<T>(number);
  return true;
}

bool ReadEnum(const json& value, FieldRef field) {
  const auto& type = static_cast<const EnumFieldType&>(*field.type);
  int64_t number = 0;
  if (value.is_string()) return type.Parse(value.get_ref<const std::string&>(), number) && type.Set(field.value, number);
  return ReadInteger(value, number) && type.Set(field.value, number);
}

bool ReadLeaf(const json& value, FieldRef field) {
  switch (field.kind()) {
    case FieldKind::Bool:
      if (!value.is_boolean()) return false;
      field.As<bool>() = value.get<bool>();
      return true;
    case FieldKind::Int32: return ReadInteger(value, field.As<int32_t>());
    case FieldKind::Int64: return ReadInteger(value, field.As<int64_t>());
    case FieldKind::UInt32: return ReadInteger(value, field.As<uint32_t>());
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

std::string Join(const std::string& path, std::string_view name) {
  return path.empty() ? std::string(name) : path + "." + std::string(name);
}

}  // namespace

TypedReader::TypedReader(const json& object, ReadMode mode, std::string path)
    : object_(object), mode_(mode), path_(std::move(path)) {}

void TypedReader::Visit(std::string_view name, FieldRef field) {
  if (fault_ || !object_.is_object()) return;
  auto member = object_.find(name);
  if (member == object_.end()) return;
  taken_.emplace(name);
  Read(*member, field, Join(path_, name));
}

bool TypedReader::Read(const json& value, FieldRef field, const std::string& path) {
  switch (field.kind()) {
    case FieldKind::Struct: return ReadStruct(value, field, path);
    case FieldKind::List: return ReadList(value, field, path);
    case FieldKind::Optional: return ReadOptional(value, field, path);
    case FieldKind::Polymorphic: return ReadPolymorphic(value, field, path);
    case FieldKind::Reference:
      return Fail(path, "is an object reference, which plain JSON cannot resolve");
    default: return ReadLeaf(value, field) || WrongKind(value, field, path);
  }
}

bool TypedReader::CheckUndeclared(std::string_view skippedMember) {
  if (fault_) return false;
  if (mode_ != ReadMode::Strict || !object_.is_object()) return true;
  for (const auto& [name, value] : object_.items()) {
    if (name == skippedMember || taken_.contains(name)) continue;
    return Fail(Join(path_, name), "is not a member of the type");
  }
  return true;
}

bool TypedReader::ReadStruct(const json& value, FieldRef field, const std::string& path) {
  if (!value.is_object()) return WrongKind(value, field, path);
  const auto& type = static_cast<const StructFieldType&>(*field.type);
  return ReadNested(value, path, {}, [&](FieldVisitor& nested) { type.VisitFields(field.value, nested); });
}

bool TypedReader::ReadNested(const json& object, const std::string& path, std::string_view skippedMember,
                             const std::function<void(FieldVisitor&)>& visit) {
  TypedReader nested(object, mode_, path);
  visit(nested);
  if (nested.CheckUndeclared(skippedMember)) return true;
  fault_ = nested.fault_;
  return false;
}

bool TypedReader::ReadList(const json& value, FieldRef field, const std::string& path) {
  if (!value.is_array()) return WrongKind(value, field, path);
  const auto& type = static_cast<const ListFieldType&>(*field.type);
  type.Resize(field.value, 0);
  type.Resize(field.value, value.size());
  for (size_t i = 0; i < value.size(); ++i) {
    FieldRef element{&type.element(), type.Element(field.value, i)};
    if (!Read(value[i], element, Support::Format("{0}[{1}]", path, i))) return false;
  }
  return true;
}

bool TypedReader::ReadOptional(const json& value, FieldRef field, const std::string& path) {
  const auto& type = static_cast<const OptionalFieldType&>(*field.type);
  if (value.is_null()) {
    type.Reset(field.value);
    return true;
  }
  return Read(value, FieldRef{&type.element(), type.Emplace(field.value)}, path);
}

bool TypedReader::ReadPolymorphic(const json& value, FieldRef field, const std::string& path) {
  const auto& type = static_cast<const PolymorphicFieldType&>(*field.type);
  if (value.is_null()) {
    type.Reset(field.value);
    return true;
  }
  if (!value.is_object()) return WrongKind(value, field, path);
  auto typeName = value.find("$type");
  if (typeName == value.end() || !typeName->is_string())
    return Fail(path, "holds an object without a \"$type\" name");
  if (!type.Create(field.value, typeName->get_ref<const std::string&>()))
    return Fail(path, Support::Format("names the unknown type '{0}'", typeName->get_ref<const std::string&>()));
  return ReadNested(value, path, "$type", [&](FieldVisitor& nested) { type.VisitFields(field.value, nested); });
}

bool TypedReader::Fail(const std::string& path, std::string_view problem) {
  if (!fault_) fault_ = Support::Format("The member '{0}' {1}.", path.empty() ? "(root)" : path, problem);
  return false;
}

bool TypedReader::WrongKind(const json& value, FieldRef field, const std::string& path) {
  return Fail(path, Support::Format("expects {0} but holds {1}", field.type->name(), JsonValueKind(value)));
}

}  // namespace Engine::Json
