/*
 * Turns each event into one record stamped with the current frame, which then feeds the memory
 * list, the file and the console in turn. The dependency check touches none of these.
 */
#include "engine/ports/LocalAnalytics.hpp"

#include "engine/async/TaskCompletionSource.hpp"
#include "engine/console/Console.hpp"
#include "engine/core/Time.hpp"
#include "engine/ports/DataFolder.hpp"
#include "engine/ports/KeptEntries.hpp"
#include "engine/ports/PortScheduler.hpp"

namespace Engine::Ports {

Task<DependencyStatus> LocalAnalytics::CheckAndFixDependencies() {
  TaskCompletionSource<DependencyStatus> check;
  PortScheduler::current().AfterFrames(1, [check] { check.TrySetResult(DependencyStatus::Available); });
  return check.Task();
}

// The qualified call skips virtual dispatch, so a derived override of the two-argument form is not
// reached from here.
void LocalAnalytics::LogEvent(std::string_view name) { LocalAnalytics::LogEvent(name, {}); }

void LocalAnalytics::LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) {
  KeepLatest(events_, AnalyticsEvent{Time::frameCount(), std::string(name), parameters});
  // KeepLatest drops from the front, so back() is the event just added.
  DataFolder::AppendLine(kFileName, events_.back().ToJson());
  if (echo_) Console::Log(events_.back().name + " (" + ParametersText(parameters) + ")", "Analytics");
}

}  // namespace Engine::Ports
