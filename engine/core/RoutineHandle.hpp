#pragma once
#include <memory>

namespace Engine {

struct RoutineRecord;

// What StartRoutine returns: names one started routine, for StopRoutine. Empty when the start failed.
// Holding it keeps only the bookkeeping record, never the routine's frames.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::shared_ptr<RoutineRecord> record) : record_(std::move(record)) {}
  explicit operator bool() const { return static_cast<bool>(record_); }
  // True until the routine has ended or was stopped.
  bool isRunning() const;
  const std::shared_ptr<RoutineRecord>& record() const { return record_; }

 private:
  std::shared_ptr<RoutineRecord> record_;
};

}  // namespace Engine
