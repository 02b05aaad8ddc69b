#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Quillon::Services::Bindings::RemoteConfig {

// One parsed configuration default: its key, its kind number and the one value field of that kind
// (the others keep null, 0 and false). A pure data record, so a value type.
class RemoteConfigKeyAndValue {
 public:
  // The element reader of the defaults resource. Read only: writing is not implemented.
  class Converter {
   public:
    // Reads one "m_Data" element. Throws Engine::Json::JsonError with the texts of ValidateKeyValue
    // for a missing or mistyped member, ArgumentOutOfRangeException for a "Type" other than 0, 1 or 2,
    // and whatever the ".json" indirection raises (logged first as "Error trying to get file `…`: …").
    static RemoteConfigKeyAndValue ReadJson(const nlohmann::json& element);
    // Throws NotSupportedException.
    [[noreturn]] static void WriteJson(const RemoteConfigKeyAndValue& value);
    // The member memberName of the object, which must hold the JSON type; throws JsonError "Tried
    // parsing {key}, but could not find key {member}." or "…, but {member} was not of correct type.".
    static const nlohmann::json& ValidateKeyValue(const nlohmann::json& object, const std::optional<std::string>& key,
                                                  std::string_view memberName, nlohmann::json::value_t type);
  };

  RemoteConfigKeyAndValue() = default;
  RemoteConfigKeyAndValue(std::optional<std::string> key, int32_t type, std::optional<std::string> stringValue,
                          int64_t longValue, bool boolValue)
      : Key(std::move(key)), Type(type), StringValue(std::move(stringValue)), LongValue(longValue), BoolValue(boolValue) {}

  // "[Key={0}, Type={1}, StringValue={2}, LongValue={3}, BoolValue={4}]", a null text shown empty.
  std::string ToString() const;
  bool operator==(const RemoteConfigKeyAndValue&) const = default;

  std::optional<std::string> Key;  // null when the element had no "Key"
  int32_t Type = 0;                // the kind number as stored, not checked against the enum
  std::optional<std::string> StringValue;
  int64_t LongValue = 0;
  bool BoolValue = false;
};

}  // namespace Quillon::Services::Bindings::RemoteConfig
