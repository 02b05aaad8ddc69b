/*
 * Joins a visiting callback to JSON text: writing gathers the visited fields in an object and
 * dumps it, while reading hands the callback a reader over the parsed document. Parsing and the
 * object check come before the visit, so a throw from either leaves the record untouched.
 */
#include "engine/data/JsonUtility.hpp"

#include <nlohmann/json.hpp>

#include "engine/core/Errors.hpp"
#include "engine/data/JsonFieldReader.hpp"
#include "engine/data/JsonFieldWriter.hpp"
#include "engine/jsonparse/Parse.hpp"
#include "support/Format.hpp"

namespace Engine::JsonUtility {

namespace {

bool IsBlank(std::string_view text) { return text.find_first_not_of(" \t\r\n") == std::string_view::npos; }

}  // namespace

std::string ToJson(const std::function<void(FieldVisitor&)>& visit, bool prettyPrint) {
  nlohmann::ordered_json object = nlohmann::ordered_json::object();
  JsonFieldWriter writer(object);
  visit(writer);
  return prettyPrint ? object.dump(4) : object.dump();
}

void FromJsonOverwrite(std::string_view json, const std::function<void(FieldVisitor&)>& visit) {
  // Whitespace alone would be a parse error, so it returns before the parser sees it.
  if (IsBlank(json)) return;
  Json::ParseResult parsed = Json::Parse(json);
  if (!parsed.ok()) throw ArgumentError(Support::Format("JSON parse error: {0}", parsed.failure().message), "json");
  const nlohmann::json& object = parsed.document();
  if (!object.is_object()) throw ArgumentError("JSON must represent an object type.", "json");
  JsonFieldReader reader(object, "JsonUtility");
  visit(reader);
}

}  // namespace Engine::JsonUtility
