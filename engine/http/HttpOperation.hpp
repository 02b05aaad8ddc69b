#pragma once
#include <string>

#include "engine/async/Task.hpp"
#include "engine/async/TaskCompletionSource.hpp"
#include "engine/scenes/AsyncOperation.hpp"

namespace Engine {

// The sending of an Http::Request: done once the request has its result, whatever it is (an HTTP
// failure is no exception). Yielded from a routine it waits until done; awaited (`co_await *op` or
// ToTask()) it resumes inside the completion, at a frame begin. Main thread only.
class HttpOperation final : public AsyncOperation {
 public:
  // Completes at once when the operation is done already; never faults.
  Task<void> ToTask() const { return done_.Task(); }
  auto operator co_await() const { return done_.Task().operator co_await(); }

  // For the request: marks the operation done and resumes its awaiters.
  void Finish(std::string error) {
    Complete(std::move(error));
    done_.TrySetResult();
  }

 private:
  TaskCompletionSource<void> done_;
};

}  // namespace Engine
