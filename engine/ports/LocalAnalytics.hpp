#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/ports/IAnalytics.hpp"

namespace Engine::Ports {

// Analytics without a backend: the dependency check passes at the next frame; every event is kept in
// memory (the latest kKeptEntries), appended as a JSON line to "analytics.jsonl" in the data folder
// (rotated at DataFolder::kMaxFileBytes) and written to the console ("Analytics: demo_start (scene="Demo")").
class LocalAnalytics : public IAnalytics {
 public:
  static constexpr std::string_view kFileName = "analytics.jsonl";

  Task<DependencyStatus> CheckAndFixDependencies() override;
  void LogEvent(std::string_view name) override;
  void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) override;

  // The events logged, in order: the latest kKeptEntries.
  const std::vector<AnalyticsEvent>& events() const { return events_; }

 protected:
  bool echo_ = true;  // write events to the console

 private:
  std::vector<AnalyticsEvent> events_;
};

}  // namespace Engine::Ports
