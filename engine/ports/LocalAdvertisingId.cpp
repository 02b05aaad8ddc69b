/*
 * Returns a pending task at once; the scheduled callback keeps its own copy of the completion
 * source and completes it next frame.
 */
#include "engine/ports/LocalAdvertisingId.hpp"

#include "engine/async/TaskCompletionSource.hpp"
#include "engine/ports/PortScheduler.hpp"

namespace Engine::Ports {

Task<AdvertisingIdResult> LocalAdvertisingId::RequestAdvertisingId() {
  TaskCompletionSource<AdvertisingIdResult> done;
  PortScheduler::current().AfterFrames(1, [done] { done.TrySetResult({std::string(), true, std::string()}); });
  return done.Task();
}

}  // namespace Engine::Ports
