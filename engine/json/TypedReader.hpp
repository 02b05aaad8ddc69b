#pragma once
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/data/FieldPath.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/data/JsonFieldWalk.hpp"
#include "engine/json/ReadMode.hpp"

namespace Engine::Json {

// Fills visited fields from a JSON object and keeps the first fault instead of warning: a record
// keeps one field listing (VisitFields) for every reader. Use through Read / ToObject. The plain-JSON
// setting of JsonFieldWalk; values nested deeper than the parser's kMaxDepth are faults, so a node
// built in code cannot exhaust the stack either.
class TypedReader final : public FieldVisitor {
 public:
  TypedReader(const nlohmann::json& object, ReadMode mode, std::string path = {});
  // The walk's setting in mode, for the walks over other parsed forms.
  static JsonReadPolicy Policy(ReadMode mode);
  TypedReader(const TypedReader&) = delete;
  TypedReader& operator=(const TypedReader&) = delete;

  void Visit(std::string_view name, FieldRef field) override { walk_.Visit(name, field); }
  // Reads one whole value into field; false when it did not fit (see fault()). `path` names it
  // whole in the fault.
  bool Read(const nlohmann::json& value, FieldRef field, const std::string& path) {
    return walk_.Read(value, field, FieldPath{nullptr, path});
  }
  // After the listing ran: in strict mode, fails on the first member no field took.
  bool CheckUndeclared(std::string_view skippedMember = {}) { return walk_.CheckUndeclared(skippedMember); }
  // The first fault met, naming the field path; none while all fitted.
  const std::optional<std::string>& fault() const { return run_.fault; }

 private:
  JsonFieldWalk::Run run_;
  std::string path_;  // root_ names it
  FieldPath root_;
  JsonFieldWalk walk_;
};

}  // namespace Engine::Json
