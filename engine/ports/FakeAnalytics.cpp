/*
 * Logs analytics calls and passes events on to the local implementation, while dependency checks
 * can be scripted as a status or a failure. Scripted checks are used up in the order added, one
 * per call.
 */
#include "engine/ports/FakeAnalytics.hpp"

#include "engine/async/TaskCompletionSource.hpp"
#include "engine/ports/PortScheduler.hpp"
#include "support/ExceptionRef.hpp"
#include "support/Exceptions.hpp"

namespace Engine::Ports {


Task<DependencyStatus> FakeAnalytics::CheckAndFixDependencies() {
  log_.Record("CheckAndFixDependencies", {}, checks_.empty());
  if (checks_.empty()) return LocalAnalytics::CheckAndFixDependencies();
  Check check = checks_.front();
  checks_.erase(checks_.begin());
  TaskCompletionSource<DependencyStatus> result;
  PortScheduler::current().AfterFrames(check.afterFrames, [result, check] {
    // The failure text is also the switch: empty delivers the status, anything else faults the
    // task and ignores the status.
    if (check.failure.empty())
      result.TrySetResult(check.status);
    else
      result.TrySetException(Support::ExceptionRef::Make<Support::InvalidOperationException>(check.failure));
  });
  return result.Task();
}

void FakeAnalytics::LogEvent(std::string_view name) {
  log_.Record("LogEvent", std::string(name));
  // The qualified call bypasses virtual dispatch, so the override below does not log the event
  // again.
  LocalAnalytics::LogEvent(name, {});
}

void FakeAnalytics::LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) {
  log_.Record("LogEvent", parameters.empty() ? std::string(name) : std::string(name) + ", " + ParametersText(parameters));
  LocalAnalytics::LogEvent(name, parameters);
}

void FakeAnalytics::ScriptDependencyCheck(DependencyStatus status, int32_t afterFrames) {
  checks_.push_back({status, {}, afterFrames});
}

void FakeAnalytics::ScriptDependencyCheckFailure(std::string message, int32_t afterFrames) {
  // The status is only a filler here, unless the message is empty: the check then completes with
  // UnavailableOther.
  checks_.push_back({DependencyStatus::UnavailableOther, std::move(message), afterFrames});
}

}  // namespace Engine::Ports
