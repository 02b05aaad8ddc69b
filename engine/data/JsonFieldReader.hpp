#pragma once
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/data/FieldVisitor.hpp"
#include "engine/data/ObjectReferences.hpp"

namespace Engine {

// Fills visited fields from the members of a JSON object, leniently: a missing member keeps the
// field's value, unknown members are ignored, and a value of the wrong kind logs a console warning
// (naming the source and the field path) and keeps the field's value. Lists are replaced as a
// whole; their elements start from their defaults.
class JsonFieldReader final : public FieldVisitor {
 public:
  // `source` names the data in warnings ("Scenes/Main.scene.json"), `path` prefixes the field names
  // there ("Door.Mover"). Without a resolver, stored object references read as empty, with a warning.
  JsonFieldReader(const nlohmann::json& object, std::string source, ReferenceResolver* references = nullptr,
                  std::string path = {});

  void Visit(std::string_view name, FieldRef field) override;
  // Reads one whole value into field; `path` names it in warnings. False (after the warning) when the
  // value did not fit and the field kept its value.
  bool Read(const nlohmann::json& value, FieldRef field, const std::string& path);

 private:
  JsonFieldReader(const nlohmann::json& object, const JsonFieldReader& parent, std::string path);

  bool ReadStruct(const nlohmann::json& value, FieldRef field, const std::string& path);
  bool ReadList(const nlohmann::json& value, FieldRef field, const std::string& path);
  bool ReadOptional(const nlohmann::json& value, FieldRef field, const std::string& path);
  bool ReadPolymorphic(const nlohmann::json& value, FieldRef field, const std::string& path);
  bool ReadReference(const nlohmann::json& value, FieldRef field, const std::string& path);
  bool Warn(const nlohmann::json& value, FieldRef field, const std::string& path) const;
  bool Warn(const std::string& path, std::string_view problem) const;

  const nlohmann::json& object_;
  std::string source_;
  ReferenceResolver* references_;
  std::string path_;
};

}  // namespace Engine
