#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "support/EnumTraits.hpp"

namespace Engine {

// Strict reading of one small JSON manifest (an animation clip, a controller, a video clip): each
// read checks the member's kind and range, and the first problem is kept as "<file>: <problem>".
// Absent members give the fallback. Report() writes the problem to the console, so a loader answers
// "no asset" with one clear error naming the file.
class ManifestReader {
 public:
  using Json = nlohmann::json;

  explicit ManifestReader(std::string file) : file_(std::move(file)) {}

  // The document's top-level object; null (and a problem) when the text is no JSON object.
  const Json* Parse(const std::string& text);
  bool ok() const { return !problem_; }
  // "<file>: <problem>."; empty when there is none.
  std::string problem() const { return problem_.value_or(std::string()); }
  // Keeps the first problem only.
  void Fail(std::string_view what);
  // Writes the problem to the console; true when there was none.
  bool Report() const;

  float Float(const Json& object, std::string_view key, float fallback, bool nonNegative = false);
  double Double(const Json& object, std::string_view key, double fallback, bool nonNegative = false);
  int32_t Int(const Json& object, std::string_view key, int32_t fallback);
  bool Bool(const Json& object, std::string_view key, bool fallback);
  std::string Text(const Json& object, std::string_view key, std::string fallback = {});
  // An array member, or null when it is absent (or, with a problem, of another kind).
  const Json* Array(const Json& object, std::string_view key);
  // An element of an array that must be an object; null with a problem otherwise.
  const Json* Object(const Json& element, std::string_view what);
  // An enum given by name (or number).
  template <class E>
  E Enum(const Json& object, std::string_view key, E fallback) {
    auto it = object.find(key);
    if (it == object.end()) return fallback;
    E value = fallback;
    bool parsed = it->is_string()            ? Support::TryParseEnum(it->get_ref<const std::string&>(), value)
                  : it->is_number_integer() ? Support::TryParseEnum(it->get<int64_t>(), value)
                                            : false;
    if (!parsed) Fail("\"" + std::string(key) + "\" is not a known " + std::string(Support::EnumTraits<E>::fullName) + " name");
    return value;
  }

 private:
  std::string file_;
  std::optional<std::string> problem_;
  Json document_;
};

}  // namespace Engine
