/*
 * Answers advertising-id requests from a queue, one scripted answer per request in the order
 * added, and through the local implementation when the queue is empty.
 */
#include "engine/ports/FakeAdvertisingId.hpp"

#include "engine/async/TaskCompletionSource.hpp"
#include "engine/ports/PortScheduler.hpp"

namespace Engine::Ports {

Task<AdvertisingIdResult> FakeAdvertisingId::RequestAdvertisingId() {
  log_.Record("RequestAdvertisingId", {}, answers_.empty());
  if (answers_.empty()) return LocalAdvertisingId::RequestAdvertisingId();
  Answer answer = std::move(answers_.front());
  answers_.pop_front();
  TaskCompletionSource<AdvertisingIdResult> done;
  // The captured copy shares its state with done, so setting the result here completes the task
  // returned below.
  PortScheduler::current().AfterFrames(answer.afterFrames, [done, result = answer.result] { done.TrySetResult(result); });
  return done.Task();
}

void FakeAdvertisingId::ScriptAnswer(AdvertisingIdResult result, int32_t afterFrames) {
  answers_.push_back({std::move(result), afterFrames});
}

}  // namespace Engine::Ports
