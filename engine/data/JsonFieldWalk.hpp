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

// Fills visited fields from the members of a JSON object under a JsonReadPolicy; one walk serves
// the scene-data reader and the typed reader. A missing member keeps its field's value; lists are
// replaced as a whole, their elements starting from their defaults; a null optional or stored
// reference is cleared. Each nested object is walked by a nested walk sharing the same Run.
class JsonFieldWalk final : public FieldVisitor {
 public:
  // What one read shares across the walks of its nested objects.
  struct Run {
    Run(const JsonReadPolicy& policy, std::string source)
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

  // Walks the members of `object`, which sits at `path`; run and path outlive the walk.
  JsonFieldWalk(const nlohmann::json& object, Run& run, const FieldPath& path);
  JsonFieldWalk(const JsonFieldWalk&) = delete;
  JsonFieldWalk& operator=(const JsonFieldWalk&) = delete;

  // Nothing once the run has a fault, or when the walked value is not an object.
  void Visit(std::string_view name, FieldRef field) override;
  // Reads one whole value into field; false (after the warning or fault) when it did not fit, the
  // field keeping its value under Misfit::WarnAndKeep.
  bool Read(const nlohmann::json& value, FieldRef field, const FieldPath& path);
  // After the listing ran, under Undeclared::Fail: a misfit for the first member (in the object's
  // order) that no field took, apart from skippedMember. False once the run has a fault.
  bool CheckUndeclared(std::string_view skippedMember = {}) {
    return !run_.checksMembers || FindUndeclared(skippedMember);
  }

 private:
  // CheckUndeclared under Undeclared::Fail.
  bool FindUndeclared(std::string_view skippedMember);
  bool ReadStruct(const nlohmann::json& value, FieldRef field, const FieldPath& path);
  bool ReadList(const nlohmann::json& value, FieldRef field, const FieldPath& path);
  bool ReadOptional(const nlohmann::json& value, FieldRef field, const FieldPath& path);
  bool ReadPolymorphic(const nlohmann::json& value, FieldRef field, const FieldPath& path);
  bool ReadReference(const nlohmann::json& value, FieldRef field, const FieldPath& path);
  bool WrongKind(const nlohmann::json& value, FieldRef field, const FieldPath& path);
  // Warns or keeps the fault as the policy says; always false.
  bool Misfit(const FieldPath& path, std::string_view problem);

  const nlohmann::json& object_;
  Run& run_;
  const FieldPath& path_;
  std::vector<std::string_view> taken_;  // members read, only under Undeclared::Fail (a few per object)
};

}  // namespace Engine
