#include "engine/ports/FakeAnalytics.hpp"

#include "engine/async/TaskCompletionSource.hpp"
#include "engine/ports/PortScheduler.hpp"
#include "support/ExceptionRef.hpp"
#include "support/Exceptions.hpp"
#include "support/NumberText.hpp"

namespace Engine::Ports {

namespace {

std::string ParameterText(const AnalyticsParameter& p) {
  return std::visit(
      [&](const auto& value) {
        using V = std::decay_t<decltype(value)>;
        if constexpr (std::is_same_v<V, std::string>)
          return p.name + "=\"" + value + "\"";
        else if constexpr (std::is_same_v<V, double>)
          return p.name + "=" + Support::ShortestText(value);
        else
          return p.name + "=" + Support::IntegerText(value);
      },
      p.value);
}

}  // namespace

Task<DependencyStatus> FakeAnalytics::CheckAndFixDependencies() {
  log_.Record("CheckAndFixDependencies", {}, checks_.empty());
  if (checks_.empty()) return LocalAnalytics::CheckAndFixDependencies();
  Check check = checks_.front();
  checks_.erase(checks_.begin());
  TaskCompletionSource<DependencyStatus> result;
  PortScheduler::current().AfterFrames(check.afterFrames, [result, check] {
    if (check.failure.empty())
      result.TrySetResult(check.status);
    else
      result.TrySetException(Support::ExceptionRef::Make<Support::InvalidOperationException>(check.failure));
  });
  return result.Task();
}

void FakeAnalytics::LogEvent(std::string_view name) {
  log_.Record("LogEvent", std::string(name));
  LocalAnalytics::LogEvent(name, {});
}

void FakeAnalytics::LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) {
  std::string arguments(name);
  for (const AnalyticsParameter& p : parameters) arguments += ", " + ParameterText(p);
  log_.Record("LogEvent", std::move(arguments));
  LocalAnalytics::LogEvent(name, parameters);
}

void FakeAnalytics::ScriptDependencyCheck(DependencyStatus status, int32_t afterFrames) {
  checks_.push_back({status, {}, afterFrames});
}

void FakeAnalytics::ScriptDependencyCheckFailure(std::string message, int32_t afterFrames) {
  checks_.push_back({DependencyStatus::UnavailableOther, std::move(message), afterFrames});
}

}  // namespace Engine::Ports
