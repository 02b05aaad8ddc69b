#pragma once
#include <functional>
#include <utility>

#include "engine/async/TaskCompletionSource.hpp"
#include "engine/ports/PortError.hpp"
#include "engine/ports/PortScheduler.hpp"
#include "engine/ports/ScriptedResult.hpp"

namespace Engine::Ports {

// A fake's task for a scripted result: at its frame it fails with a PortError of the code, ends
// cancelled, or runs `onSuccess` and succeeds with its value.
template <class T>
Task<T> ScriptedTask(const ScriptedResult& result, std::function<T()> onSuccess) {
  TaskCompletionSource<T> done;
  PortScheduler::current().AfterFrames(result.afterFrames, [done, result, onSuccess = std::move(onSuccess)] {
    if (result.canceled)
      done.TrySetCanceled();
    else if (result.fails())
      done.TrySetException(Support::ExceptionRef::Make<PortError>(*result.errorCode, result.message));
    else if constexpr (std::is_void_v<T>) {
      onSuccess();
      done.TrySetResult();
    } else
      done.TrySetResult(onSuccess());
  });
  return done.Task();
}

}  // namespace Engine::Ports
