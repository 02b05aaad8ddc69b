#pragma once
#include <coroutine>

namespace Engine::detail {

// How completions resume task frames with a constant stack, whatever the compiler does with
// symmetric transfer (sanitizer builds do not turn it into a tail call).
//
// ResumeChain resumes a frame; when that frame reaches its final suspension, the awaiter it hands on
// is resumed by the same loop next, in place of the finished frame, so a chain of completions runs
// one after the other rather than nested. The order is that of symmetric transfer.
void ResumeChain(std::coroutine_handle<> frame);
// At the final suspension of `finishing` (its address; the frame itself is already gone): the
// handle its awaiter should resume through. A frame that a ResumeChain is resuming hands the awaiter
// to that loop; one resumed by other means transfers to it directly.
std::coroutine_handle<> HandOn(void* finishing, std::coroutine_handle<> awaiter);

}  // namespace Engine::detail
