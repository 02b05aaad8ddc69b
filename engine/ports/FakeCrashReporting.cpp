/*
 * Logs each crash-reporting call as text, then hands it unchanged to the local implementation.
 */
#include "engine/ports/FakeCrashReporting.hpp"

#include <string>

namespace Engine::Ports {

void FakeCrashReporting::Log(std::string_view line) {
  log_.Record("Log", std::string(line));
  LocalCrashReporting::Log(line);
}

void FakeCrashReporting::RecordException(const Support::ExceptionRef& exception) {
  // The report serves the log text only; the base class gets the original exception.
  NonFatalReport report = ReportOf(exception);
  // A message "lost" with inner "timeout" logs as "lost, inner: timeout".
  log_.Record("RecordException", report.inner.empty() ? report.message : report.message + ", inner: " + report.inner);
  LocalCrashReporting::RecordException(exception);
}

void FakeCrashReporting::SetCustomKey(std::string_view key, std::string_view value) {
  log_.Record("SetCustomKey", std::string(key) + ", " + std::string(value));
  LocalCrashReporting::SetCustomKey(key, value);
}

}  // namespace Engine::Ports
