#pragma once
#include <cstdint>
#include <limits>
#include <memory>

namespace Engine::detail {

class TaskRuntime;

// One wait in the list of its phase, kept by the task runtime in the order scheduled. A wait due at a
// frame is not asked before the frame count reaches it; any other is asked at every occurrence of the
// phase. The list keeps the waiter's block alive from Schedule until the run that ends it. Main thread
// only.
class PhaseWaiter {
 public:
  PhaseWaiter(const PhaseWaiter&) = delete;
  PhaseWaiter& operator=(const PhaseWaiter&) = delete;

  // Asked at an occurrence of the phase once due: true when the wait is over.
  virtual bool Run() = 0;

 protected:
  // dueFrame: the first frame count at which the wait is asked (every frame when left out).
  explicit PhaseWaiter(int32_t dueFrame = std::numeric_limits<int32_t>::min()) : dueFrame_(dueFrame) {}
  ~PhaseWaiter() = default;

 private:
  friend class TaskRuntime;

  PhaseWaiter* next_ = nullptr;
  std::shared_ptr<void> block_;  // the listed waiter's own block
  int32_t dueFrame_;
};

}  // namespace Engine::detail
