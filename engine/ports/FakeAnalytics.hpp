#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ports/CallLog.hpp"
#include "engine/ports/LocalAnalytics.hpp"
#include "engine/ports/ScriptedResult.hpp"

namespace Engine::Ports {

// The recording fake of the analytics SDK. Logs every call with its frame and keeps the events; the
// dependency check answers what was scripted, else the local default (available at the next frame).
// It writes nothing to the console.
class FakeAnalytics final : public LocalAnalytics {
 public:
  FakeAnalytics() { echo_ = false; }
  Task<DependencyStatus> CheckAndFixDependencies() override;
  void LogEvent(std::string_view name) override;
  void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) override;

  // The next check answers `status` after the frames.
  void ScriptDependencyCheck(DependencyStatus status, int32_t afterFrames = 1);
  // The next check faults with the message after the frames.
  void ScriptDependencyCheckFailure(std::string message, int32_t afterFrames = 1);

  CallLog& log() { return log_; }

 private:
  struct Check {
    DependencyStatus status;
    std::string failure;  // non-empty: the check faults
    int32_t afterFrames;
  };
  CallLog log_;
  std::vector<Check> checks_;
};

}  // namespace Engine::Ports
