/*
 * Init must run before keepWaiting, which may test what Init sets; the step that returns false
 * makes the next one arm again.
 */
#include "External/Services/Utils/Runtime/Functional/Async/ReusableWaitInstruction.hpp"

namespace Fablet::core::concurrent {

bool ReusableWaitInstruction::MoveNext() {
  if (!inited) {
    Init();
    inited = true;
  }
  bool waiting = keepWaiting();
  if (!waiting) inited = false;
  return waiting;
}

}  // namespace Fablet::core::concurrent
