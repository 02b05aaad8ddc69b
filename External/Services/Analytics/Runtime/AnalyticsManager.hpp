#pragma once
#include <string>
#include <string_view>

#include "External/Services/Bindings/Runtime/Analytics.AdImpression.hpp"
#include "External/Services/Bindings/Runtime/Analytics.IParameter.hpp"
#include "External/Services/Utils/Runtime/InstanceComponent.hpp"
#include "External/Services/Utils/Runtime/Log.hpp"
#include "engine/async/Task.hpp"
#include "engine/ports/IAnalytics.hpp"
#include "support/ExceptionRef.hpp"

// The analytics backend sink: takes the facade's events (its handlers are added when it wakes) and,
// once the analytics SDK's dependency check has passed, sends them with normalised names to the SDK
// and forwards every log line but Debug to the crash reporter with the prefix "QN: ". Until then, and
// for good after a failed check, events are dropped with an error and nothing is forwarded. Reached
// through AnalyticsManager::Instance(). Main thread only.
class AnalyticsManager final : public InstanceComponent<AnalyticsManager> {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "AnalyticsManager";
  // The message of the exception that wraps a logged exception for the crash reporter.
  static constexpr std::string_view MESSAGE_PREFIX = "QN:";
  static constexpr int32_t MAX_NAME_LENGTH = 99;

  // The SDK's dependency status: UnavailableOther until the check reports, then its result; only
  // Available lets events through. The remote-configuration fetcher waits for it.
  Engine::Ports::DependencyStatus m_DependencyStatus = Engine::Ports::DependencyStatus::UnavailableOther;

  // Sets the instance and adds the three handlers to the facade (for good).
  void Awake() override;
  // Starts the SDK's dependency check.
  void Start() override;

  void LogEvent(const std::string& name);
  // Throws ArgumentOutOfRangeException for "p" at a parameter of no known kind (or an empty one), and
  // then sends nothing.
  void LogEvent(const std::string& name, const Quillon::Services::Bindings::Analytics::Parameters& parameters);
  // The SDK's "ad_impression" event with its six parameters.
  void LogAdImpressionEvent(const Quillon::Services::Bindings::Analytics::AdImpression& adImpression);
  bool BackendInitialized() const { return m_DependencyStatus == Engine::Ports::DependencyStatus::Available; }

  // The name as the SDK gets it: cut to 99 UTF-16 units, then without spaces and with the Lithuanian
  // letters folded to ASCII. The argument itself when nothing changes; otherwise the shared builder's
  // text, valid until the next call.
  static const std::string& FixText(const std::string& name);
  // True for the space and the 18 Lithuanian letters FixText folds.
  static bool NeedsReplace(char16_t character);
  // "QN: " + message.
  static std::string CrashReportMessage(std::string_view message);

  // The crash reporter's side of the Log events.
  static void OnLogInfo(const std::string& message);
  static void OnLogError(const std::string& message);
  static void OnLogException(const Support::ExceptionRef& exception);
  static void OnSetCustomKey(const Log::CustomKey& customKey);

 private:
  static Engine::Task<void> CheckDependencies(Engine::Handle<AnalyticsManager> self);
  void OnDependencyCheck(Engine::Ports::DependencyStatus status, const Support::ExceptionRef& failure);
  void OnBackendInitialized();
  std::string NotInitialized(std::string_view name) const;
};
