#include "engine/async/Resumption.hpp"

#include <utility>

#include "support/Finally.hpp"

namespace Engine::detail {
namespace {

thread_local void* resuming = nullptr;         // the frame the innermost ResumeChain resumes now
thread_local std::coroutine_handle<> handedOn;  // what that frame handed on as it finished

}  // namespace

void ResumeChain(std::coroutine_handle<> frame) {
  void* outer = resuming;
  Support::Finally restore([outer] { resuming = outer; });
  while (frame) {
    resuming = frame.address();
    frame.resume();
    frame = std::exchange(handedOn, {});
  }
}

std::coroutine_handle<> HandOn(void* finishing, std::coroutine_handle<> awaiter) {
  if (!awaiter) return std::noop_coroutine();
  if (finishing != resuming) return awaiter;
  handedOn = awaiter;
  return std::noop_coroutine();
}

}  // namespace Engine::detail
