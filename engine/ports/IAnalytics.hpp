#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/async/Task.hpp"
#include "support/EnumTraits.hpp"

namespace Engine::Ports {

// The result of the analytics SDK's dependency check: only Available lets the SDK be called.
enum class DependencyStatus : int32_t {
  Available = 0,
  UnavailableDisabled = 1,
  UnavailableInvalid = 2,
  UnavailableMissing = 3,
  UnavailablePermission = 4,
  UnavailableUpdateRequired = 5,
  UnavailableUpdating = 6,
  UnavailableOther = 7
};

// One named event parameter: text, 64-bit integer or double.
struct AnalyticsParameter {
  std::string name;
  std::variant<std::string, int64_t, double> value;

  bool operator==(const AnalyticsParameter&) const = default;
};

// The parameters as text: 'level=2, name="Zoo"'.
std::string ParametersText(const std::vector<AnalyticsParameter>& parameters);

// An event as a port received it.
struct AnalyticsEvent {
  int32_t frame = 0;
  std::string name;
  std::vector<AnalyticsParameter> parameters;

  // {"frame":3,"name":"level_start","parameters":{"level":2}}: one line of the local event file.
  std::string ToJson() const;
};

// The analytics SDK. Callbacks arrive through the main-thread queue.
class IAnalytics {
 public:
  // The SDK's standard ad-impression event and its parameters, in the order the SDK expects.
  static constexpr std::string_view kAdImpressionEvent = "ad_impression";
  static constexpr std::array<std::string_view, 6> kAdImpressionParameters{
      "ad_platform", "ad_source", "ad_format", "ad_unit_name", "currency", "value"};

  virtual ~IAnalytics() = default;
  // Checks (and where it can, fixes) what the SDK needs; completes at a later frame begin with the
  // status, or faulted when the check itself failed.
  virtual Task<DependencyStatus> CheckAndFixDependencies() = 0;
  virtual void LogEvent(std::string_view name) = 0;
  virtual void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) = 0;
};

}  // namespace Engine::Ports

template <>
struct Support::EnumTraits<Engine::Ports::DependencyStatus> {
  using S = Engine::Ports::DependencyStatus;
  static constexpr std::string_view fullName = "Engine.Ports.DependencyStatus";
  static constexpr std::array<std::pair<S, std::string_view>, 8> members{{
      {S::Available, "Available"},
      {S::UnavailableDisabled, "UnavailableDisabled"},
      {S::UnavailableInvalid, "UnavailableInvalid"},
      {S::UnavailableMissing, "UnavailableMissing"},
      {S::UnavailablePermission, "UnavailablePermission"},
      {S::UnavailableUpdateRequired, "UnavailableUpdateRequired"},
      {S::UnavailableUpdating, "UnavailableUpdating"},
      {S::UnavailableOther, "UnavailableOther"},
  }};
};
