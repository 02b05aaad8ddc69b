#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ports/ICrashReporting.hpp"

namespace Engine::Ports {

// Crash reporting without a backend: kept in memory (the latest kKeptEntries lines and exceptions, and
// each key's last value) and appended to "crash-reports.log" in the data folder (rotated at
// DataFolder::kMaxFileBytes), one line per call ("12 log: text", "12 exception: message | inner:
// text", "12 key: k = v").
class LocalCrashReporting : public ICrashReporting {
 public:
  static constexpr std::string_view kFileName = "crash-reports.log";

  void Log(std::string_view line) override;
  void RecordException(const Support::ExceptionRef& exception) override;
  void SetCustomKey(std::string_view key, std::string_view value) override;

  const std::vector<std::string>& lines() const { return lines_; }
  const std::vector<NonFatalReport>& exceptions() const { return exceptions_; }
  const std::map<std::string, std::string, std::less<>>& customKeys() const { return customKeys_; }

  // The report of an exception (its message and inner exception).
  static NonFatalReport ReportOf(const Support::ExceptionRef& exception);

 private:
  std::vector<std::string> lines_;
  std::vector<NonFatalReport> exceptions_;
  std::map<std::string, std::string, std::less<>> customKeys_;
};

}  // namespace Engine::Ports
