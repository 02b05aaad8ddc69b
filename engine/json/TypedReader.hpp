#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>

#include <nlohmann/json_fwd.hpp>

#include "engine/data/FieldVisitor.hpp"
#include "engine/json/ReadMode.hpp"

namespace Engine::Json {

// Fills visited fields from a JSON object and keeps the first fault instead of warning: a record
// keeps one field listing (VisitFields) for every reader. Use through Read / ToObject.
class TypedReader final : public FieldVisitor {
 public:
  TypedReader(const nlohmann::json& object, ReadMode mode, std::string path = {});

  void Visit(std::string_view name, FieldRef field) override;
  // Reads one whole value into field; false when it did not fit (see fault()).
  bool Read(const nlohmann::json& value, FieldRef field, const std::string& path);
  // After the listing ran: in strict mode, fails on the first member no field took.
  bool CheckUndeclared(std::string_view skippedMember = {});
  // The first fault met, naming the field path; none while all fitted.
  const std::optional<std::string>& fault() const { return fault_; }

 private:
  bool ReadStruct(const nlohmann::json& value, FieldRef field, const std::string& path);
  bool ReadList(const nlohmann::json& value, FieldRef field, const std::string& path);
  bool ReadOptional(const nlohmann::json& value, FieldRef field, const std::string& path);
  bool ReadPolymorphic(const nlohmann::json& value, FieldRef field, const std::string& path);
  bool ReadNested(const nlohmann::json& object, const std::string& path, std::string_view skippedMember,
                  const std::function<void(FieldVisitor&)>& visit);
  bool Fail(const std::string& path, std::string_view problem);
  bool WrongKind(const nlohmann::json& value, FieldRef field, const std::string& path);

  const nlohmann::json& object_;
  ReadMode mode_;
  std::string path_;
  std::unordered_set<std::string> taken_;
  std::optional<std::string> fault_;
};

}  // namespace Engine::Json
