#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "engine/async/Task.hpp"
#include "support/EnumTraits.hpp"

namespace Engine::Ports {

// Where a remote-configuration value came from: nowhere (the SDK holds nothing for the key), the
// server's activated values, or the defaults it was given.
enum class ValueSource : int32_t { StaticValue = 0, RemoteValue = 1, DefaultValue = 2 };

// A default given to the SDK.
using RemoteDefault = std::variant<bool, int64_t, std::string>;
using RemoteDefaults = std::map<std::string, RemoteDefault, std::less<>>;
// Values as the server (or the local override file) sends them: text, read through typed views.
using RemoteValues = std::map<std::string, std::string, std::less<>>;

// A value with its source. The typed views throw Support::FormatException when the text cannot be
// read as the kind; a static value is the empty text.
class ConfigValue {
 public:
  ConfigValue() = default;
  ConfigValue(ValueSource source, std::string text) : source_(source), text_(std::move(text)) {}

  ValueSource source() const { return source_; }
  // "true"/"false" in any case, or "1"/"0".
  bool BooleanValue() const;
  int64_t LongValue() const;
  const std::string& StringValue() const { return text_; }

 private:
  ValueSource source_ = ValueSource::StaticValue;
  std::string text_;
};

struct RemoteConfigSettings {
  uint64_t fetchTimeoutInMilliseconds = 30000;
  uint64_t minimumFetchIntervalInMilliseconds = 43200000;
};

// The remote-configuration SDK. The operations are tasks that complete at a later frame begin,
// through the main-thread queue, as succeeded, faulted or cancelled.
class IRemoteConfig {
 public:
  virtual ~IRemoteConfig() = default;
  virtual const RemoteConfigSettings& settings() const = 0;
  virtual Task<void> SetSettings(RemoteConfigSettings settings) = 0;
  virtual Task<void> SetDefaults(RemoteDefaults defaults) = 0;
  // Gets the server's values; they take effect with Activate.
  virtual Task<void> Fetch() = 0;
  // Makes the fetched values the active ones; true when there were fetched values to activate.
  virtual Task<bool> Activate() = 0;
  // The active value of the key, else its default, else a static empty value.
  virtual ConfigValue GetValue(std::string_view key) const = 0;
};

}  // namespace Engine::Ports

template <>
struct Support::EnumTraits<Engine::Ports::ValueSource> {
  using S = Engine::Ports::ValueSource;
  static constexpr std::string_view fullName = "Engine.Ports.ValueSource";
  static constexpr std::array<std::pair<S, std::string_view>, 3> members{
      {{S::StaticValue, "StaticValue"}, {S::RemoteValue, "RemoteValue"}, {S::DefaultValue, "DefaultValue"}}};
};
