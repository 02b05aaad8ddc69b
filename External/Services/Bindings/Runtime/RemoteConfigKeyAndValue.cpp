/*
 * Converts one JSON element of the defaults into a typed entry. ReadJson reads the key first, then
 * the kind, and then just the value member which that kind selects; ValidateKeyValue checks
 * presence and JSON type before a value is taken. Range checks follow for the integers, and a text
 * may be replaced by the content of a resource. A fault throws, so a half-filled entry never
 * reaches the caller.
 */
#include "External/Services/Bindings/Runtime/RemoteConfigKeyAndValue.hpp"

#include <limits>

#include "External/Services/Bindings/Runtime/RemoteConfigValueType.hpp"
#include "External/Services/Bindings/Runtime/TextResource.hpp"
#include "External/Services/Utils/Runtime/Log.hpp"
#include "engine/json/JsonError.hpp"
#include "support/ExceptionRef.hpp"
#include "support/Exceptions.hpp"
#include "support/Format.hpp"

namespace Quillon::Services::Bindings::RemoteConfig {

namespace {

using Json = nlohmann::json;

constexpr std::string_view kJsonSuffix = ".json";

bool HasType(const Json& value, Json::value_t type) {
  // nlohmann keeps non-negative integers as unsigned: both count as an integer token.
  if (type == Json::value_t::number_integer) return value.is_number_integer();
  // Other types must match exactly, so a null StringValue is rejected.
  return value.type() == type;
}

std::optional<std::string> ReadKey(const Json& element) {
  auto found = element.find("Key");
  // A missing key and a null key are both accepted here; LocalConfigValues::Create rejects them
  // later.
  if (found == element.end() || found->is_null()) return std::nullopt;
  if (!found->is_string()) throw Engine::Json::JsonError("Tried parsing a default, but Key was not of correct type.");
  return found->get<std::string>();
}

int32_t ReadType(const Json& element, const std::optional<std::string>& key) {
  const Json& type = RemoteConfigKeyAndValue::Converter::ValidateKeyValue(element, key, "Type", Json::value_t::number_integer);
  // The unsigned case is compared as unsigned, because a conversion to int64_t first would wrap:
  // 18446744073709551615 would turn into -1 and pass. A plain 3000000000 fails too, being above
  // 2147483647.
  const bool fits = type.is_number_unsigned() ? type.get<uint64_t>() <= uint64_t{std::numeric_limits<int32_t>::max()}
                                              : type.get<int64_t>() >= std::numeric_limits<int32_t>::min() &&
                                                    type.get<int64_t>() <= std::numeric_limits<int32_t>::max();
  if (!fits) throw Engine::Json::JsonError("Tried parsing " + key.value_or("") + ", but Type was not of correct type.");
  return static_cast<int32_t>(type.get<int64_t>());
}

int64_t ReadLong(const Json& value, const std::optional<std::string>& key) {
  // Just the unsigned form can exceed the range. Without this test 9223372036854775808 would wrap
  // to the lowest negative int64_t.
  if (value.is_number_unsigned() && value.get<uint64_t>() > uint64_t{std::numeric_limits<int64_t>::max()})
    throw Engine::Json::JsonError("Tried parsing " + key.value_or("") + ", but LongValue was not of correct type.");
  return value.get<int64_t>();
}

// A value ending in ".json" names a text resource (the path without the suffix) whose text it becomes.
std::string ResolveString(std::string value) {
  if (!value.ends_with(kJsonSuffix)) return value;
  try {
    // For example, "config/levels.json" loads the resource "config/levels". The view points into
    // value, which also has to stay intact for the log message below.
    return LoadTextResource(std::string_view(value).substr(0, value.size() - kJsonSuffix.size()));
  } catch (const std::exception&) {
    // Names the file that failed; when the call came through LoadDefaultConfig, the rethrown
    // exception is logged there a second time.
    Log::Error(Support::Format("Error trying to get file `{0}`: {1}", value, Support::ExceptionRef::Current().ToString()));
    throw;
  }
}

}  // namespace

std::string RemoteConfigKeyAndValue::ToString() const {
  return Support::Format("[Key={0}, Type={1}, StringValue={2}, LongValue={3}, BoolValue={4}]", Key.value_or(""), Type,
                         StringValue.value_or(""), LongValue, BoolValue);
}

RemoteConfigKeyAndValue RemoteConfigKeyAndValue::Converter::ReadJson(const nlohmann::json& element) {
  if (!element.is_object()) throw Engine::Json::JsonError("A configuration default is not a JSON object.");
  RemoteConfigKeyAndValue result;
  // Read before the other members so that their error messages can name the entry.
  result.Key = ReadKey(element);
  result.Type = ReadType(element, result.Key);
  // Value members of the other kinds are not looked at and keep their defaults, so a ".json" text
  // in an integer entry loads nothing.
  switch (static_cast<RemoteConfigValueType>(result.Type)) {
    case RemoteConfigValueType::String:
      result.StringValue =
          ResolveString(ValidateKeyValue(element, result.Key, "StringValue", Json::value_t::string).get<std::string>());
      break;
    case RemoteConfigValueType::Long:
      result.LongValue =
          ReadLong(ValidateKeyValue(element, result.Key, "LongValue", Json::value_t::number_integer), result.Key);
      break;
    case RemoteConfigValueType::Bool:
      result.BoolValue = ValidateKeyValue(element, result.Key, "BoolValue", Json::value_t::boolean).get<bool>();
      break;
    // Reached by an integer that fits int32_t but names no kind, such as -1.
    default: throw Support::ArgumentOutOfRangeException();
  }
  return result;
}

// The conversion is one-way: entries can be read from JSON, and an attempt to write one throws.
void RemoteConfigKeyAndValue::Converter::WriteJson(const RemoteConfigKeyAndValue&) {
  throw Support::NotSupportedException("The method or operation is not implemented.");
}

// Returns a reference into object, so the result is valid just as long as the JSON element it came
// from. An absent key leaves a gap in the message but does not stop the check.
const nlohmann::json& RemoteConfigKeyAndValue::Converter::ValidateKeyValue(const nlohmann::json& object,
                                                                           const std::optional<std::string>& key,
                                                                           std::string_view memberName,
                                                                           nlohmann::json::value_t type) {
  auto found = object.find(memberName);
  if (found == object.end())
    throw Engine::Json::JsonError("Tried parsing " + key.value_or("") + ", but could not find key " +
                                  std::string(memberName) + ".");
  if (!HasType(*found, type))
    throw Engine::Json::JsonError("Tried parsing " + key.value_or("") + ", but " + std::string(memberName) +
                                  " was not of correct type.");
  return *found;
}

}  // namespace Quillon::Services::Bindings::RemoteConfig
