#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/data/FieldPath.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/data/JsonFieldWalk.hpp"
#include "engine/data/ObjectReferences.hpp"

namespace Engine {

// Fills visited fields from the members of a JSON object, leniently: a missing member keeps the
// field's value, unknown members are ignored, and a value of the wrong kind logs a console warning
// (naming the source and the field path) and keeps the field's value. Lists are replaced as a
// whole; their elements start from their defaults. Values nested deeper than kMaxDepth levels are
// refused the same way, so self-holding stored types cannot exhaust the stack. The scene-data
// setting of JsonFieldWalk.
class JsonFieldReader final : public FieldVisitor {
 public:
  static constexpr int32_t kMaxDepth = 256;

  // `source` names the data in warnings ("Scenes/Main.scene.json"), `path` prefixes the field names
  // there ("Door.Mover"). Without a resolver, stored object references read as empty, with a warning.
  JsonFieldReader(const nlohmann::json& object, std::string source, ReferenceResolver* references = nullptr,
                  std::string path = {});
  JsonFieldReader(const JsonFieldReader&) = delete;
  JsonFieldReader& operator=(const JsonFieldReader&) = delete;

  void Visit(std::string_view name, FieldRef field) override { walk_.Visit(name, field); }
  // Reads one whole value into field; `path` names it in warnings. False (after the warning) when the
  // value did not fit and the field kept its value.
  bool Read(const nlohmann::json& value, FieldRef field, std::string_view path) {
    return walk_.Read(value, field, root_.Member(path));
  }

 private:
  JsonFieldWalk::Run run_;
  std::string prefix_;  // root_ names it
  FieldPath root_;
  JsonFieldWalk walk_;
};

}  // namespace Engine
