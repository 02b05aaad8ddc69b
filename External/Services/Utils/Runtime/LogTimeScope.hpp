#pragma once
#include <cstdint>
#include <functional>
#include <string>

// Times a block: made at its top, disposed when it is left (also by an exception). Writes the finish
// line when the block took more than 5 ms, or always when `logStart` is set (then also a start line
// when made). Lines go to `customLogAction` when it is set, else to Log::Info. A value: disposing it
// twice, or through a copy, writes the finish line again with the later time.
class LogTimeScope {
 public:
  explicit LogTimeScope(std::string title, bool logStart = false,
                        std::function<void(const std::string&)> customLogAction = {});

  void Dispose() const;

  const std::string& title() const { return title_; }
  bool logStart() const { return logStart_; }
  // The wall clock's tick count when the scope was made (Engine::WallClock on the main thread, the
  // system clock on others).
  int64_t timestamp() const { return timestamp_; }
  const std::function<void(const std::string&)>& customLogAction() const { return customLogAction_; }

 private:
  void Write(const std::string& text) const;
  void AppendFinishLine(std::string& text, float elapsed) const;

  std::string title_;
  bool logStart_;
  int64_t timestamp_;
  std::function<void(const std::string&)> customLogAction_;
};
