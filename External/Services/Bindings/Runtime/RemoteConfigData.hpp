#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "External/Services/Bindings/Runtime/RemoteConfigKeyAndValue.hpp"

namespace Quillon::Services::Bindings::RemoteConfig {

// The parsed defaults resource: every default in resource order. A pure data record, so a value type.
class RemoteConfigData {
 public:
  RemoteConfigData() = default;
  explicit RemoteConfigData(std::vector<RemoteConfigKeyAndValue> data) : m_Data(std::move(data)) {}

  // The text of the defaults resource; a missing resource throws NullReferenceException, unlogged.
  static std::string LoadRemoteConfigLocalJson();
  // Reads and parses the defaults resource. A parse failure is logged at exception level and thrown
  // again; a missing resource throws unlogged.
  static RemoteConfigData LoadDefaultConfig();
  // Added: parses a defaults text (an object whose "m_Data" is an array of entries, each read by
  // RemoteConfigKeyAndValue::Converter), without logging. Throws on the first fault.
  static RemoteConfigData FromJson(std::string_view json);

  std::vector<RemoteConfigKeyAndValue> m_Data;
};

}  // namespace Quillon::Services::Bindings::RemoteConfig
