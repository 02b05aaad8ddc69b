#pragma once
#include "engine/ports/CallLog.hpp"
#include "engine/ports/LocalCrashReporting.hpp"

namespace Engine::Ports {

// The recording fake of crash reporting: logs every call with its frame and keeps what it received,
// as the local implementation does (the calls have no results to script).
class FakeCrashReporting final : public LocalCrashReporting {
 public:
  void Log(std::string_view line) override;
  void RecordException(const Support::ExceptionRef& exception) override;
  void SetCustomKey(std::string_view key, std::string_view value) override;

  CallLog& log() { return log_; }

 private:
  CallLog log_;
};

}  // namespace Engine::Ports
