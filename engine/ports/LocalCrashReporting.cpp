/*
 * Keeps log lines, exceptions and keys in memory and appends each to one shared text file as it
 * comes, so the file holds all three kinds in call order.
 */
#include "engine/ports/LocalCrashReporting.hpp"

#include "engine/core/Time.hpp"
#include "engine/ports/DataFolder.hpp"
#include "engine/ports/KeptEntries.hpp"
#include "support/Exceptions.hpp"

namespace Engine::Ports {

namespace {

// In frame 12, setting level to 3 gives the line "12 key: level = 3".
void Append(std::string_view kind, std::string_view text) {
  DataFolder::AppendLine(LocalCrashReporting::kFileName,
                         std::to_string(Time::frameCount()) + " " + std::string(kind) + ": " + std::string(text));
}

}  // namespace

NonFatalReport LocalCrashReporting::ReportOf(const Support::ExceptionRef& exception) {
  NonFatalReport report{Time::frameCount(), {}, {}};
  // Just the project's own exception type yields an inner text; others give what(), and an empty
  // reference leaves the message empty.
  if (const auto* e = exception.As<Support::Exception>()) {
    report.message = e->Message();
    if (e->InnerException().get()) report.inner = e->InnerException().ToString();
  } else if (exception.get()) {
    report.message = exception.get()->what();
  }
  return report;
}

void LocalCrashReporting::Log(std::string_view line) {
  KeepLatest(lines_, std::string(line));
  Append("log", line);
}

void LocalCrashReporting::RecordException(const Support::ExceptionRef& exception) {
  KeepLatest(exceptions_, ReportOf(exception));
  const NonFatalReport& report = exceptions_.back();
  Append("exception", report.inner.empty() ? report.message : report.message + " | inner: " + report.inner);
}

void LocalCrashReporting::SetCustomKey(std::string_view key, std::string_view value) {
  // Setting a key again replaces its value in memory, while the file gains another line.
  customKeys_[std::string(key)] = std::string(value);
  Append("key", std::string(key) + " = " + std::string(value));
}

}  // namespace Engine::Ports
