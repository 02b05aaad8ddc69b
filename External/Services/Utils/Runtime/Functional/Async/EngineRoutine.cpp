/*
 * Starts an enumerator on a host component and reports its end to handlers. New wraps the
 * enumerator in a FlattenNestedEnumerators that shares the routine; that stepper reads the stop
 * flag and calls End, which settles the state and tells the handlers.
 */
#include "External/Services/Utils/Runtime/Functional/Async/EngineRoutine.hpp"

#include <utility>

#include "External/Services/Utils/Runtime/Functional/Async/FlattenNestedEnumerators.hpp"
#include "engine/core/Application.hpp"
#include "support/Exceptions.hpp"
#include "support/ToText.hpp"

namespace Fablet::core::concurrent {

std::shared_ptr<EngineRoutine> EngineRoutine::New(const Engine::Handle<Engine::Behaviour>& host,
                                                  std::shared_ptr<Engine::IEnumerator> enumerator,
                                                  data::CallerData /*caller*/) {
  auto routine = std::make_shared<EngineRoutine>(Key{});
  // A body that ends without waiting has already ended the routine when New returns, so callers
  // may get one that is no longer Running.
  if (Engine::Application::isPlaying())
    host->StartRoutine(std::make_shared<FlattenNestedEnumerators>(std::move(enumerator), routine));
  return routine;
}

std::shared_ptr<EngineRoutine> EngineRoutine::New(const Engine::Handle<Engine::Behaviour>& host,
                                                  Engine::Routine routine, data::CallerData caller) {
  return New(host, std::make_shared<Engine::Routine>(std::move(routine)), caller);
}

void EngineRoutine::AddOnFinish(RoutineFinishedOrStopped handler) {
  switch (state_) {
    case RoutineState::Running:
      _onFinish.push_back(std::move(handler));
      return;
    case RoutineState::Stopped:
      handler(false);
      return;
    case RoutineState::Finished:
      handler(true);
      return;
    default:
      throw Support::ExhaustiveMatchException(Support::Text(state_));
  }
}

void EngineRoutine::RemoveOnFinish(const RoutineFinishedOrStopped& handler) {
  // Searching from the back removes the later of two equal registrations and leaves the earlier in
  // place.
  for (auto i = _onFinish.size(); i-- > 0;)
    if (_onFinish[i] == handler) {
      _onFinish.erase(_onFinish.begin() + static_cast<std::ptrdiff_t>(i));
      return;
    }
}

void EngineRoutine::End(bool finished) {
  // With the list moved out and the state set before the calls, a handler that adds another has it
  // called at once and cannot disturb this loop.
  std::vector<RoutineFinishedOrStopped> handlers = std::move(_onFinish);
  _onFinish.clear();
  state_ = finished ? RoutineState::Finished : RoutineState::Stopped;
  for (const RoutineFinishedOrStopped& handler : handlers) handler(finished);
}

}  // namespace Fablet::core::concurrent
