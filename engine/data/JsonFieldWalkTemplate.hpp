/*
 * Converts parsed JSON into typed fields by recursion. Visit finds the member for a listed field
 * and hands it to Read, which checks the depth and picks a step by field kind. Structs and
 * polymorphic objects get a nested walk, lists and optionals call Read again for what they hold,
 * and leaves go through the free functions. What does not fit ends in Misfit, which warns or
 * records a fault in the shared run; that fault is how a failure deep inside stops the walks
 * around it.
 */
#pragma once
// The members of BasicJsonFieldWalk, for the file that instantiates the walk over a source.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/console/Console.hpp"
#include "engine/core/Object.hpp"
#include "engine/data/JsonFieldWalk.hpp"
#include "engine/data/JsonNumbers.hpp"
#include "support/Format.hpp"

namespace Engine {

namespace JsonFieldWalkSteps {

// The declared type, or what kind of value fits when the type has no declared name.
inline std::string Expected(const FieldType& type) {
  std::string name = type.name();
  // A name containing "<>" has an unnamed type argument, so a list or object type is described by
  // its JSON shape instead; other kinds still show the name they have.
  if (!name.empty() && name.find("<>") == std::string::npos) return name;
  switch (type.kind()) {
    case FieldKind::List: return "an array";
    case FieldKind::Struct:
    case FieldKind::Polymorphic: return "an object";
    default: return name.empty() ? "a value of another kind" : name;
  }
}

// The kinds a JSON number can be read into, where a number can still be refused for its value.
inline bool IsNumberKind(FieldKind kind) {
  // Double is left out because ReadReal takes any JSON number for it, so a number never misfits
  // there.
  return kind == FieldKind::Int32 || kind == FieldKind::Int64 || kind == FieldKind::UInt32 ||
         kind == FieldKind::Float || kind == FieldKind::Enum;
}

// Scene data also takes integral fractional numbers.
inline bool WholeFloats(JsonReadPolicy::Dialect dialect) { return dialect == JsonReadPolicy::Dialect::SceneData; }

// Integers inside [min, max], and with wholeFloats floats with an integral value there too.
template <class Source>
[[gnu::always_inline]] inline bool ReadInteger(typename Source::Value value, int64_t min, uint64_t max, bool wholeFloats,
                                               int64_t& result) {
  // An unsigned number needs no test against min, which is zero or negative for the callers here.
  // Their max never exceeds the int64 maximum, so the cast keeps the value: 3000000000 passes for
  // uint32_t (max 4294967295) and is refused for int32_t (max 2147483647).
  if (Source::IsUnsigned(value)) {
    uint64_t number = Source::GetUnsigned(value);
    if (number > max) return false;
    result = static_cast<int64_t>(number);
    return true;
  }
  if (Source::IsSigned(value)) {
    int64_t number = Source::GetSigned(value);
    // The sign is tested before the cast, since a negative number cast to uint64_t would become
    // huge and look larger than max.
    if (number < min || (number > 0 && static_cast<uint64_t>(number) > max)) return false;
    result = number;
    return true;
  }
  if (wholeFloats && Source::IsFloat(value)) {
    // The range test is written as a negated "inside" so that NaN, which fails every comparison,
    // is refused too. It must come before the cast, which is undefined for values outside int64.
    // 2.0 reads as 2, while 2.5 differs from its truncation and is refused.
    double number = Source::GetDouble(value);
    // 2^63 is the first double past the int64 range.
    if (!(number >= static_cast<double>(min) && number < 9223372036854775808.0) || std::trunc(number) != number)
      return false;
    result = static_cast<int64_t>(number);
    // The upper limit is compared as an integer, after the conversion: 4294967296.0 for a uint32_t
    // becomes 4294967296, one past max, and is refused. Zero and negatives have already passed the
    // min test.
    return number <= 0 || static_cast<uint64_t>(result) <= max;
  }
  return false;
}

template <class Source, class T>
bool ReadIntegerInto(typename Source::Value value, FieldRef field, JsonReadPolicy::Dialect dialect) {
  int64_t number = 0;
  if (!ReadInteger<Source>(value, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), WholeFloats(dialect),
                           number))
    return false;
  // Reached only with a number inside T's own limits, so the narrowing loses nothing; a refused
  // number leaves the field untouched.
  field.As<T>() = static_cast<T>(number);
  return true;
}

// A member name, or a number inside the Int64 range that names a member.
template <class Source>
bool ReadEnum(typename Source::Value value, FieldRef field, JsonReadPolicy::Dialect dialect) {
  const auto& type = static_cast<const EnumFieldType&>(*field.type);
  int64_t number = 0;
  // A string is settled here and never tried as a number: text such as "2" is accepted only if
  // Parse knows it as a name.
  if (Source::IsString(value)) return type.Parse(Source::GetString(value), number) && type.Set(field.value, number);
  return ReadInteger<Source>(value, std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max(),
                             WholeFloats(dialect), number) &&
         type.Set(field.value, number);
}

// Any number, or the texts of the values JSON cannot hold (JsonNumbers::ReadReal).
template <class Source>
[[gnu::always_inline]] inline bool ReadReal(typename Source::Value value, double& result) {
  if (Source::IsNumber(value)) {
    result = Source::GetDouble(value);
    return true;
  }
  return Source::IsString(value) && JsonNumbers::ReadRealText(Source::GetString(value), result);
}

// The leaf kinds (Bool … String, Enum); false when the value does not fit. Inline: the listed
// conversion reads every leaf through it.
template <class Source>
[[gnu::always_inline]] inline bool ReadLeaf(typename Source::Value value, FieldRef field, JsonReadPolicy::Dialect dialect) {
  switch (field.kind()) {
    case FieldKind::Bool:
      if (!Source::IsBool(value)) return false;
      field.As<bool>() = Source::GetBool(value);
      return true;
    case FieldKind::Int32: return ReadIntegerInto<Source, int32_t>(value, field, dialect);
    case FieldKind::Int64: return ReadIntegerInto<Source, int64_t>(value, field, dialect);
    case FieldKind::UInt32: return ReadIntegerInto<Source, uint32_t>(value, field, dialect);
    case FieldKind::Float: {
      double number = 0;
      // Reads at double precision first; the narrowing can still refuse the number, which then
      // counts as a misfit like a wrong kind.
      return ReadReal<Source>(value, number) && JsonNumbers::NarrowToFloat(number, field.As<float>());
    }
    case FieldKind::Double: return ReadReal<Source>(value, field.As<double>());
    case FieldKind::String:
      if (!Source::IsString(value)) return false;
      field.As<std::string>() = Source::GetString(value);
      return true;
    case FieldKind::Enum: return ReadEnum<Source>(value, field, dialect);
    default: return false;
  }
}

}  // namespace JsonFieldWalkSteps

template <class Source>
void BasicJsonFieldWalk<Source>::Visit(std::string_view name, FieldRef field) {
  // Nested walks are created after an object test, but the outermost walk takes whatever value its
  // caller passes.
  if (!Source::IsObject(object_)) return;
  auto member = Source::Find(object_, name);
  if (!member) return;
  if (run_.checksMembers) {
    if (run_.fault) return;
    // Noted before the read, so a member whose value misfits still counts as declared. The stored
    // view is the document's own key, not the caller's name.
    if (run_.policy.undeclared == JsonReadPolicy::Undeclared::Fail) taken_.push_back(member->name);
  }
  // The result can be dropped: a misfit has already been logged or kept in the run, where the next
  // Visit sees it.
  Read(member->value, field, path_.Member(name));
}

template <class Source>
bool BasicJsonFieldWalk<Source>::Read(Value value, FieldRef field, const FieldPath& path) {
  // Tested before any dispatch, so each recursive step passes through it. With a maxDepth of 256,
  // a value at depth 256 is still read and one at 257 is refused.
  if (path.depth > run_.policy.maxDepth)
    return Misfit(path, Support::Format("is nested deeper than {0} levels", run_.policy.maxDepth));
  switch (field.kind()) {
    case FieldKind::Struct: return ReadStruct(value, field, path);
    case FieldKind::List: return ReadList(value, field, path);
    case FieldKind::Optional: return ReadOptional(value, field, path);
    case FieldKind::Polymorphic: return ReadPolymorphic(value, field, path);
    case FieldKind::Reference: return ReadReference(value, field, path);
    // ReadLeaf reports nothing itself; WrongKind adds the message and supplies the false result.
    default: return ReadLeaf(value, field) || WrongKind(value, field, path);
  }
}

template <class Source>
bool BasicJsonFieldWalk<Source>::ReadLeaf(Value value, FieldRef field) {
  return JsonFieldWalkSteps::ReadLeaf<Source>(value, field, run_.policy.dialect);
}

template <class Source>
bool BasicJsonFieldWalk<Source>::FindUndeclared(std::string_view skippedMember) {
  // An earlier fault wins: a listing cut short by it leaves members untaken, and these would
  // otherwise be reported as undeclared.
  if (run_.fault) return false;
  if (run_.policy.undeclared == JsonReadPolicy::Undeclared::Ignore || !Source::IsObject(object_)) return true;
  std::optional<std::string_view> undeclared = Source::FirstMemberNotIn(object_, skippedMember, taken_);
  return !undeclared || Misfit(path_.Member(*undeclared), "is not a member of the type");
}

template <class Source>
bool BasicJsonFieldWalk<Source>::ReadStruct(Value value, FieldRef field, const FieldPath& path) {
  if (!Source::IsObject(value)) return WrongKind(value, field, path);
  // The nested walk keeps its own list of taken members, so equal names in outer and inner objects
  // do not mix, while faults go to the shared run.
  BasicJsonFieldWalk nested(value, run_, path);
  static_cast<const StructFieldType&>(*field.type).VisitFields(field.value, nested);
  // When members are not checked this is true even if some field inside misfitted and was warned
  // about, so the struct as a whole counts as read.
  return nested.CheckUndeclared();
}

template <class Source>
bool BasicJsonFieldWalk<Source>::ReadList(Value value, FieldRef field, const FieldPath& path) {
  if (!Source::IsArray(value)) return WrongKind(value, field, path);
  const auto& type = static_cast<const ListFieldType&>(*field.type);
  // Emptying the list first makes every element new. Resizing straight from three elements to two
  // would keep two old ones, and members missing from the JSON would then show their former
  // values.
  type.Resize(field.value, 0);
  type.Resize(field.value, Source::Size(value));
  const FieldType& elementType = type.element();
  size_t i = 0;
  for (auto&& item : Source::Elements(value)) {
    FieldRef element{&elementType, type.Element(field.value, i)};
    // A misfit that was only warned about leaves this element at its default and the loop goes on,
    // so [1, "x", 3] still fills the first and third Int32. A fault ends the loop.
    if (!Read(item, element, path.Element(i)) && run_.fault) return false;
    ++i;
  }
  return true;
}

template <class Source>
bool BasicJsonFieldWalk<Source>::ReadOptional(Value value, FieldRef field, const FieldPath& path) {
  const auto& type = static_cast<const OptionalFieldType&>(*field.type);
  if (Source::IsNull(value)) {
    type.Reset(field.value);
    return true;
  }
  // Must be asked before Emplace, after which the optional holds a value in either case.
  bool hadValue = type.HasValue(field.value);
  // A value already held is read into in place, so members missing from the JSON keep what it had.
  // The path is passed on unchanged, so the optional adds no level of depth.
  if (Read(value, FieldRef{&type.element(), type.Emplace(field.value)}, path)) return true;
  // An optional that was empty goes back to empty instead of keeping the default value made for
  // the failed read.
  if (!hadValue) type.Reset(field.value);
  return false;
}

template <class Source>
bool BasicJsonFieldWalk<Source>::ReadPolymorphic(Value value, FieldRef field, const FieldPath& path) {
  const auto& type = static_cast<const PolymorphicFieldType&>(*field.type);
  if (Source::IsNull(value)) {
    type.Reset(field.value);
    return true;
  }
  if (!Source::IsObject(value)) return WrongKind(value, field, path);
  auto typeName = Source::Find(value, "$type");
  if (!typeName || !Source::IsString(typeName->value)) return Misfit(path, "holds an object without a \"$type\" name");
  std::string_view name = Source::GetString(typeName->value);
  // Create swaps in a new object before its fields are read, so missing members take that object's
  // defaults, not the old values. The refusals above return earlier and leave the held object in
  // place.
  if (!type.Create(field.value, name)) return Misfit(path, Support::Format("names the unknown type '{0}'", name));
  BasicJsonFieldWalk nested(value, run_, path);
  type.VisitFields(field.value, nested);
  // "$type" was looked up directly rather than through Visit, so it is not among the taken members
  // and has to be skipped by name.
  return nested.CheckUndeclared("$type");
}

// GCC's flow analysis takes the optional members below for uninitialised when instrumenting for threads
// (-Wmaybe-uninitialized); each is read only after its presence is checked.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
template <class Source>
bool BasicJsonFieldWalk<Source>::ReadReference(Value value, FieldRef field, const FieldPath& path) {
  // Comes before the null test, so plain JSON refuses even a null for a reference field.
  if (run_.policy.dialect == JsonReadPolicy::Dialect::PlainJson)
    return Misfit(path, "is an object reference, which plain JSON cannot resolve");
  const auto& type = static_cast<const ReferenceFieldType&>(*field.type);
  if (Source::IsNull(value)) return type.Set(field.value, nullptr);
  ReferenceResolver* references = run_.policy.references;
  // For a value that is not an object both lookups stay empty, which leads to WrongKind below. An
  // integer "ref" takes precedence; with any other kind of "ref", a string "asset" is still tried.
  auto local = Source::IsObject(value) ? Source::Find(value, "ref") : std::nullopt;
  auto asset = Source::IsObject(value) ? Source::Find(value, "asset") : std::nullopt;
  Object* target = nullptr;
  // Ids are looked up as int64, so a larger unsigned one is refused before the cast below:
  // 9223372036854775808 would turn into a negative id.
  if (local && Source::IsUnsigned(local->value) &&
      Source::GetUnsigned(local->value) > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) {
    return Misfit(path,
                  Support::Format("refers to the id {0}, which Int64 cannot hold", Source::NumberText(local->value)));
  } else if (local && (Source::IsSigned(local->value) || Source::IsUnsigned(local->value))) {
    int64_t id = Source::IsSigned(local->value) ? Source::GetSigned(local->value)
                                                : static_cast<int64_t>(Source::GetUnsigned(local->value));
    // Without a resolver the target stays null, so the reference is reported as unknown.
    target = references ? references->FindLocal(id) : nullptr;
    if (!target) return Misfit(path, Support::Format("refers to the unknown id {0}", id));
  } else if (asset && Source::IsString(asset->value)) {
    std::string_view assetPath = Source::GetString(asset->value);
    target = references ? references->FindAsset(assetPath, type) : nullptr;
    if (!target) return Misfit(path, Support::Format("refers to the missing asset '{0}'", assetPath));
  } else {
    return WrongKind(value, field, path);
  }
  // The target is not null here, as both lookups returned early on failure, so the message may
  // call ToString on it. Set refuses an object of another type and leaves the handle as it was.
  return type.Set(field.value, target) ||
         Misfit(path, Support::Format("expects {0} but refers to {1}", type.name(), target->ToString()));
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

// The scene-data warning names what would fit (and a number too large for its field); the typed
// fault names the declared type.
template <class Source>
bool BasicJsonFieldWalk<Source>::WrongKind(Value value, FieldRef field, const FieldPath& path) {
  using namespace JsonFieldWalkSteps;
  if (run_.policy.misfit == JsonReadPolicy::Misfit::Fail)
    return Misfit(path, Support::Format("expects {0} but holds {1}", field.type->name(), Source::KindName(value)));
  // The right kind of value with an unusable amount gets its own wording: 3000000000 in an Int32
  // field is reported with the number itself, not merely as a number.
  if (Source::IsNumber(value) && IsNumberKind(field.kind()))
    return Misfit(path,
                  Support::Format("holds {0}, which {1} cannot hold", Source::NumberText(value), Expected(*field.type)));
  return Misfit(path, Support::Format("expects {0} but holds {1}", Expected(*field.type), Source::KindName(value)));
}

template <class Source>
bool BasicJsonFieldWalk<Source>::Misfit(const FieldPath& path, std::string_view problem) {
  // No fault is recorded in this mode, so the fields that follow are still read.
  if (run_.policy.misfit == JsonReadPolicy::Misfit::WarnAndKeep) {
    Console::Warning(
        Support::Format("{0}: the field '{1}' {2}; it keeps its value.", run_.source, path.ToString(), problem));
  } else if (!run_.fault) {
    // The outermost value can have an empty path, which is shown as "(root)". Later faults are
    // dropped, so the message describes the first one met.
    const std::string where = path.ToString();
    run_.fault = Support::Format("The member '{0}' {1}.", where.empty() ? "(root)" : where, problem);
  }
  return false;
}

}  // namespace Engine
