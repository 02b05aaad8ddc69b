#include "engine/data/JsonFieldWalk.hpp"

#include <algorithm>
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

// Integers inside [min, max], and with wholeFloats floats with an integral value there too.
bool ReadInteger(const json& value, int64_t min, uint64_t max, bool wholeFloats, int64_t& result) {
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
  if (wholeFloats && value.is_number_float()) {
    double number = value.get<double>();
    // 2^63 is the first double past the int64 range.
    if (!(number >= static_cast<double>(min) && number < 9223372036854775808.0) || std::trunc(number) != number)
      return false;
    result = static_cast<int64_t>(number);
    return number <= 0 || static_cast<uint64_t>(result) <= max;
  }
  return false;
}

// Scene data also takes integral fractional numbers.
bool WholeFloats(JsonReadPolicy::Dialect dialect) { return dialect == JsonReadPolicy::Dialect::SceneData; }

template <class T>
bool ReadIntegerInto(const json& value, FieldRef field, JsonReadPolicy::Dialect dialect) {
  int64_t number = 0;
  if (!ReadInteger(value, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), WholeFloats(dialect), number))
    return false;
  field.As<T>() = static_cast<T>(number);
  return true;
}

// A member name, or a number inside the Int64 range that names a member.
bool ReadEnum(const json& value, FieldRef field, JsonReadPolicy::Dialect dialect) {
  const auto& type = static_cast<const EnumFieldType&>(*field.type);
  int64_t number = 0;
  if (value.is_string()) return type.Parse(value.get_ref<const std::string&>(), number) && type.Set(field.value, number);
  return ReadInteger(value, std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max(),
                     WholeFloats(dialect), number) &&
         type.Set(field.value, number);
}

// The leaf kinds; false when the value does not fit.
bool ReadLeaf(const json& value, FieldRef field, JsonReadPolicy::Dialect dialect) {
  switch (field.kind()) {
    case FieldKind::Bool:
      if (!value.is_boolean()) return false;
      field.As<bool>() = value.get<bool>();
      return true;
    case FieldKind::Int32: return ReadIntegerInto<int32_t>(value, field, dialect);
    case FieldKind::Int64: return ReadIntegerInto<int64_t>(value, field, dialect);
    case FieldKind::UInt32: return ReadIntegerInto<uint32_t>(value, field, dialect);
    case FieldKind::Float: return JsonNumbers::ReadFloat(value, field.As<float>());
    case FieldKind::Double: return JsonNumbers::ReadReal(value, field.As<double>());
    case FieldKind::String:
      if (!value.is_string()) return false;
      field.As<std::string>() = value.get<std::string>();
      return true;
    case FieldKind::Enum: return ReadEnum(value, field, dialect);
    default: return false;
  }
}

}  // namespace

JsonFieldWalk::JsonFieldWalk(const json& object, Run& run, const FieldPath& path)
    : object_(object), run_(run), path_(path) {}

void JsonFieldWalk::Visit(std::string_view name, FieldRef field) {
  if (!object_.is_object()) return;
  auto member = object_.find(name);
  if (member == object_.end()) return;
  if (run_.checksMembers) {
    if (run_.fault) return;
    if (run_.policy.undeclared == JsonReadPolicy::Undeclared::Fail) taken_.push_back(member.key());
  }
  Read(*member, field, path_.Member(name));
}

bool JsonFieldWalk::Read(const json& value, FieldRef field, const FieldPath& path) {
  if (path.depth > run_.policy.maxDepth)
    return Misfit(path, Support::Format("is nested deeper than {0} levels", run_.policy.maxDepth));
  switch (field.kind()) {
    case FieldKind::Struct: return ReadStruct(value, field, path);
    case FieldKind::List: return ReadList(value, field, path);
    case FieldKind::Optional: return ReadOptional(value, field, path);
    case FieldKind::Polymorphic: return ReadPolymorphic(value, field, path);
    case FieldKind::Reference: return ReadReference(value, field, path);
    default: return ReadLeaf(value, field, run_.policy.dialect) || WrongKind(value, field, path);
  }
}

bool JsonFieldWalk::FindUndeclared(std::string_view skippedMember) {
  if (run_.fault) return false;
  if (run_.policy.undeclared == JsonReadPolicy::Undeclared::Ignore || !object_.is_object()) return true;
  for (auto member = object_.begin(); member != object_.end(); ++member) {
    const std::string& name = member.key();
    if (name == skippedMember || std::find(taken_.begin(), taken_.end(), name) != taken_.end()) continue;
    return Misfit(path_.Member(name), "is not a member of the type");
  }
  return true;
}

bool JsonFieldWalk::ReadStruct(const json& value, FieldRef field, const FieldPath& path) {
  if (!value.is_object()) return WrongKind(value, field, path);
  JsonFieldWalk nested(value, run_, path);
  static_cast<const StructFieldType&>(*field.type).VisitFields(field.value, nested);
  return nested.CheckUndeclared();
}

bool JsonFieldWalk::ReadList(const json& value, FieldRef field, const FieldPath& path) {
  if (!value.is_array()) return WrongKind(value, field, path);
  const auto& type = static_cast<const ListFieldType&>(*field.type);
  type.Resize(field.value, 0);
  type.Resize(field.value, value.size());
  for (size_t i = 0; i < value.size(); ++i) {
    FieldRef element{&type.element(), type.Element(field.value, i)};
    if (!Read(value[i], element, path.Element(i)) && run_.fault) return false;
  }
  return true;
}

bool JsonFieldWalk::ReadOptional(const json& value, FieldRef field, const FieldPath& path) {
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

bool JsonFieldWalk::ReadPolymorphic(const json& value, FieldRef field, const FieldPath& path) {
  const auto& type = static_cast<const PolymorphicFieldType&>(*field.type);
  if (value.is_null()) {
    type.Reset(field.value);
    return true;
  }
  if (!value.is_object()) return WrongKind(value, field, path);
  auto typeName = value.find("$type");
  if (typeName == value.end() || !typeName->is_string())
    return Misfit(path, "holds an object without a \"$type\" name");
  if (!type.Create(field.value, typeName->get_ref<const std::string&>()))
    return Misfit(path, Support::Format("names the unknown type '{0}'", typeName->get_ref<const std::string&>()));
  JsonFieldWalk nested(value, run_, path);
  type.VisitFields(field.value, nested);
  return nested.CheckUndeclared("$type");
}

bool JsonFieldWalk::ReadReference(const json& value, FieldRef field, const FieldPath& path) {
  if (run_.policy.dialect == JsonReadPolicy::Dialect::PlainJson)
    return Misfit(path, "is an object reference, which plain JSON cannot resolve");
  const auto& type = static_cast<const ReferenceFieldType&>(*field.type);
  if (value.is_null()) return type.Set(field.value, nullptr);
  ReferenceResolver* references = run_.policy.references;
  auto local = value.is_object() ? value.find("ref") : value.end();
  auto asset = value.is_object() ? value.find("asset") : value.end();
  Object* target = nullptr;
  if (local != value.end() && local->is_number_unsigned() &&
      local->get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) {
    return Misfit(path, Support::Format("refers to the id {0}, which Int64 cannot hold", local->dump()));
  } else if (local != value.end() && local->is_number_integer()) {
    target = references ? references->FindLocal(local->get<int64_t>()) : nullptr;
    if (!target) return Misfit(path, Support::Format("refers to the unknown id {0}", local->get<int64_t>()));
  } else if (asset != value.end() && asset->is_string()) {
    const auto& assetPath = asset->get_ref<const std::string&>();
    target = references ? references->FindAsset(assetPath, type) : nullptr;
    if (!target) return Misfit(path, Support::Format("refers to the missing asset '{0}'", assetPath));
  } else {
    return WrongKind(value, field, path);
  }
  return type.Set(field.value, target) ||
         Misfit(path, Support::Format("expects {0} but refers to {1}", type.name(), target->ToString()));
}

// The scene-data warning names what would fit (and a number too large for its field); the typed
// fault names the declared type.
bool JsonFieldWalk::WrongKind(const json& value, FieldRef field, const FieldPath& path) {
  if (run_.policy.misfit == JsonReadPolicy::Misfit::Fail)
    return Misfit(path, Support::Format("expects {0} but holds {1}", field.type->name(), JsonValueKind(value)));
  if (value.is_number() && IsNumberKind(field.kind()))
    return Misfit(path, Support::Format("holds {0}, which {1} cannot hold", value.dump(), Expected(*field.type)));
  return Misfit(path, Support::Format("expects {0} but holds {1}", Expected(*field.type), JsonValueKind(value)));
}

bool JsonFieldWalk::Misfit(const FieldPath& path, std::string_view problem) {
  if (run_.policy.misfit == JsonReadPolicy::Misfit::WarnAndKeep) {
    Console::Warning(
        Support::Format("{0}: the field '{1}' {2}; it keeps its value.", run_.source, path.ToString(), problem));
  } else if (!run_.fault) {
    const std::string where = path.ToString();
    run_.fault = Support::Format("The member '{0}' {1}.", where.empty() ? "(root)" : where, problem);
  }
  return false;
}

}  // namespace Engine
