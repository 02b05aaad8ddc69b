#pragma once
#include <string>
#include <string_view>

#include "support/ExceptionRef.hpp"

namespace Engine::Ports {

// A non-fatal exception as the crash reporter received it.
struct NonFatalReport {
  int32_t frame = 0;
  std::string message;  // the exception's own message
  std::string inner;    // the text form of its inner exception; empty without one
};

// The crash-reporting SDK: log lines, non-fatal exceptions and custom keys, kept with the next crash.
class ICrashReporting {
 public:
  virtual ~ICrashReporting() = default;
  virtual void Log(std::string_view line) = 0;
  virtual void RecordException(const Support::ExceptionRef& exception) = 0;
  virtual void SetCustomKey(std::string_view key, std::string_view value) = 0;
};

}  // namespace Engine::Ports
