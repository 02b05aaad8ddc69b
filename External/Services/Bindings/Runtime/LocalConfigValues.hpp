#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "External/Services/Bindings/Runtime/IRemoteValues.hpp"
#include "External/Services/Bindings/Runtime/RemoteConfigData.hpp"
#include "engine/ports/IRemoteConfig.hpp"
#include "support/Dictionary.hpp"

namespace Quillon::Services::Bindings::RemoteConfig {

// The built-in defaults table: key to a bool, a 64-bit integer or a text, in resource order. Built
// once and never changed; the same map is what the fetcher hands the SDK as its defaults.
class LocalConfigValues final : public IRemoteValues {
 public:
  using Value = Engine::Ports::RemoteDefault;
  using Values = Support::Dictionary<std::string, Value>;

  explicit LocalConfigValues(std::shared_ptr<const Values> values) : values_(std::move(values)) {}

  // Builds the table in entry order. Throws ArgumentOutOfRangeException for a kind other than 0, 1
  // or 2, ArgumentException for a duplicate key and ArgumentNullException for a null key.
  static std::shared_ptr<LocalConfigValues> Create(const RemoteConfigData& configData);
  // Create(RemoteConfigData::LoadDefaultConfig()): reads the resource again on every call.
  static std::shared_ptr<LocalConfigValues> LoadDefaultConfig();

  // Some(value) when the key holds a value of kind T (std::string, bool or int64_t); None otherwise.
  template <class T>
  Functional::Option<T> Get(const std::string& key) const;
  Functional::Option<std::string> GetString(const std::string& key) const override { return Get<std::string>(key); }
  Functional::Option<bool> GetBool(const std::string& key) const override { return Get<bool>(key); }
  Functional::Option<int64_t> GetLong(const std::string& key) const override { return Get<int64_t>(key); }
  // The value without protection: KeyNotFoundException for a missing key, InvalidCastException for a
  // value of another kind.
  template <class T>
  T GetUnsafe(const std::string& key) const;

  const std::shared_ptr<const Values>& values() const { return values_; }

 private:
  std::shared_ptr<const Values> values_;
};

extern template Functional::Option<std::string> LocalConfigValues::Get<std::string>(const std::string&) const;
extern template Functional::Option<bool> LocalConfigValues::Get<bool>(const std::string&) const;
extern template Functional::Option<int64_t> LocalConfigValues::Get<int64_t>(const std::string&) const;
extern template std::string LocalConfigValues::GetUnsafe<std::string>(const std::string&) const;
extern template bool LocalConfigValues::GetUnsafe<bool>(const std::string&) const;
extern template int64_t LocalConfigValues::GetUnsafe<int64_t>(const std::string&) const;

}  // namespace Quillon::Services::Bindings::RemoteConfig
