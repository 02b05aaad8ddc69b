#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/data/FieldPath.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/data/JsonReadPolicy.hpp"

namespace Engine {

// What one read shares across the walks of its nested objects.
struct JsonWalkRun {
  JsonWalkRun(const JsonReadPolicy& policy, std::string source)
      : policy(policy),
        source(std::move(source)),
        checksMembers(policy.misfit == JsonReadPolicy::Misfit::Fail ||
                      policy.undeclared == JsonReadPolicy::Undeclared::Fail) {}

  const JsonReadPolicy policy;
  const std::string source;          // names the data in warnings
  std::optional<std::string> fault;  // the first one, under Misfit::Fail
  // Under Misfit::Fail or Undeclared::Fail a walk stops at the fault and notes the members it
  // reads; scene data needs neither, so its member reads skip both.
  const bool checksMembers;
};

// Fills visited fields from the members of a JSON object under a JsonReadPolicy; one walk serves
// the scene-data reader and the typed reader, over any parsed form of JSON that a Source describes
// (NlohmannJsonSource here; engine/json adds simdjson's tree). A missing member keeps its field's
// value; lists are replaced as a whole, their elements starting from their defaults; a null
// optional or stored reference is cleared. Each nested object is walked by a nested walk sharing the
// same Run. Every source gives the same fields, warnings and faults for the same JSON value.
template <class Source>
class BasicJsonFieldWalk final : public FieldVisitor {
 public:
  using Run = JsonWalkRun;
  using Value = typename Source::Value;

  // Walks the members of `object`, which sits at `path`; run and path outlive the walk.
  BasicJsonFieldWalk(Value object, Run& run, const FieldPath& path)
      : object_(Source::ObjectOf(object)), run_(run), path_(path) {}
  BasicJsonFieldWalk(const BasicJsonFieldWalk&) = delete;
  BasicJsonFieldWalk& operator=(const BasicJsonFieldWalk&) = delete;

  // Nothing once the run has a fault, or when the walked value is not an object.
  void Visit(std::string_view name, FieldRef field) override;
  // Reads one whole value into field; false (after the warning or fault) when it did not fit, the
  // field keeping its value under Misfit::WarnAndKeep.
  bool Read(Value value, FieldRef field, const FieldPath& path);
  // After the listing ran, under Undeclared::Fail: a misfit for the first member (in the order of
  // the object's names) that no field took, apart from skippedMember. False once the run has a fault.
  bool CheckUndeclared(std::string_view skippedMember = {}) {
    return !run_.checksMembers || FindUndeclared(skippedMember);
  }

 private:
  // CheckUndeclared under Undeclared::Fail.
  bool FindUndeclared(std::string_view skippedMember);
  bool ReadLeaf(Value value, FieldRef field);
  bool ReadStruct(Value value, FieldRef field, const FieldPath& path);
  bool ReadList(Value value, FieldRef field, const FieldPath& path);
  bool ReadOptional(Value value, FieldRef field, const FieldPath& path);
  bool ReadPolymorphic(Value value, FieldRef field, const FieldPath& path);
  bool ReadReference(Value value, FieldRef field, const FieldPath& path);
  bool WrongKind(Value value, FieldRef field, const FieldPath& path);
  // Warns or keeps the fault as the policy says; always false.
  bool Misfit(const FieldPath& path, std::string_view problem);

  typename Source::Object object_;
  Run& run_;
  const FieldPath& path_;
  std::vector<std::string_view> taken_;  // members read, only under Undeclared::Fail (a few per object)
};

// The nlohmann document as a source of the walk. A Source gives, for its Value (a cheap handle):
// ObjectOf (the Object form a walk keeps of the value it walks, whose members it looks up), the kind
// tests and reads of nlohmann's value types (IsUnsigned and IsSigned part the integers as
// number_unsigned and number_integer do; GetDouble takes any number), Find (the member of a name, the later of repeated names),
// FirstMemberNotIn (the least name, in byte order, that is neither skipped nor taken: the first in
// the order of nlohmann's objects), Size and Elements of an array, KindName (JsonValueKind) and
// NumberText (a number as nlohmann writes it).
struct NlohmannJsonSource {
  using Value = const nlohmann::json&;
  using Object = const nlohmann::json&;
  struct Member {
    std::string_view name;
    const nlohmann::json& value;
  };

  static Object ObjectOf(Value value) { return value; }
  static bool IsObject(Value value);
  static bool IsArray(Value value);
  static bool IsNull(Value value);
  static bool IsBool(Value value);
  static bool IsString(Value value);
  static bool IsNumber(Value value);
  static bool IsUnsigned(Value value);
  static bool IsSigned(Value value);
  static bool IsFloat(Value value);
  static bool GetBool(Value value);
  static uint64_t GetUnsigned(Value value);
  static int64_t GetSigned(Value value);
  static double GetDouble(Value value);
  static std::string_view GetString(Value value);
  static std::optional<Member> Find(Value object, std::string_view name);
  static std::optional<std::string_view> FirstMemberNotIn(Value object, std::string_view skipped,
                                                          const std::vector<std::string_view>& taken);
  static size_t Size(Value array);
  static const nlohmann::json& Elements(Value array) { return array; }
  static std::string_view KindName(Value value);
  static std::string NumberText(Value value);
};

extern template class BasicJsonFieldWalk<NlohmannJsonSource>;
using JsonFieldWalk = BasicJsonFieldWalk<NlohmannJsonSource>;

}  // namespace Engine
