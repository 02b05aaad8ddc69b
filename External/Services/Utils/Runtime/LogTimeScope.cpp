#include "External/Services/Utils/Runtime/LogTimeScope.hpp"

#include <chrono>
#include <memory>

#include "External/Services/Utils/Runtime/Functional/StringBuilderPool.hpp"
#include "External/Services/Utils/Runtime/Log.hpp"
#include "engine/context/MainThread.hpp"
#include "engine/core/WallClock.hpp"
#include "support/ToText.hpp"

namespace {

using Clock = std::chrono::system_clock;

// The engine's wall clock, so a pinned clock gives the same texts on every run; another thread may not
// touch the World and reads the system clock, which the wall clock follows unless pinned.
int64_t Timestamp() {
  Clock::time_point now = Engine::IsMainThread() ? Engine::WallClock::utcNow() : Clock::now();
  return static_cast<int64_t>(now.time_since_epoch().count());
}

constexpr int64_t kTicksPerSecond = Clock::period::den / Clock::period::num;

}  // namespace

LogTimeScope::LogTimeScope(std::string title, bool logStart, std::function<void(const std::string&)> customLogAction)
    : title_(std::move(title)),
      logStart_(logStart),
      timestamp_(Timestamp()),
      customLogAction_(std::move(customLogAction)) {
  if (logStart_) Write("--- STARTING `" + title_ + "` ---");
}

void LogTimeScope::Dispose() const {
  float elapsed = static_cast<float>(Timestamp() - timestamp_) / static_cast<float>(kTicksPerSecond) * 1000.0f;
  if (!logStart_ && elapsed <= 5.0f) return;
  // The pool is main-thread state; another thread composes in a builder of its own.
  if (!Engine::IsMainThread()) {
    std::string text;
    AppendFinishLine(text, elapsed);
    Write(text);
    return;
  }
  std::shared_ptr<std::string> sb;
  auto pooled = Quillon::Services::Collections::StringBuilderPool::Get(sb);
  try {
    AppendFinishLine(*sb, elapsed);
    Write(*sb);
  } catch (...) {
    pooled.Dispose();
    throw;
  }
  pooled.Dispose();
}

void LogTimeScope::Write(const std::string& text) const {
  if (customLogAction_)
    customLogAction_(text);
  else
    Log::Info(text);
}

void LogTimeScope::AppendFinishLine(std::string& text, float elapsed) const {
  if (logStart_) text += "--- FINISHING ";
  text += '`';
  text += title_;
  text += "` took ";
  text += Support::Text(elapsed);
  text += "ms";
  if (logStart_) text += " ---";
}
