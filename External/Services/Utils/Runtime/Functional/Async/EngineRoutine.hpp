#pragma once
#include <memory>
#include <source_location>
#include <string_view>
#include <vector>

#include "External/Services/Utils/Runtime/Functional/Async/IRoutine.hpp"
#include "External/Services/Utils/Runtime/Functional/CallerData.hpp"
#include "engine/core/Behaviour.hpp"
#include "engine/core/CustomWait.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Routine.hpp"

namespace Fablet::core::concurrent {

// A routine run by the engine on a host component, with a state anyone can read, a one-shot end
// notice and nested enumerators flattened into the same step (FlattenNestedEnumerators). Yielded by
// another routine it is a wait that lasts while it runs.
//
// Stop and Dispose take effect at the routine's next step. A routine whose host goes away before its
// end, or that was made outside play mode, stays Running and never calls its handlers. A step that
// throws ends the routine as Stopped, so that whoever waits on its end is released.
class EngineRoutine final : public Engine::CustomWait, public IRoutine {
 public:
  static constexpr std::string_view typeNamespace = "Fablet.core.concurrent", typeName = "EngineRoutine";

  // Only New makes routines (public for std::make_shared).
  class Key {
    friend EngineRoutine;
    Key() = default;
  };
  explicit EngineRoutine(Key) {}

  // Starts the enumerator on the host at once when the application is playing: its first step runs
  // inside the call. The caller information is not read. A null or destroyed host throws
  // MissingReferenceError.
  static std::shared_ptr<EngineRoutine> New(const Engine::Handle<Engine::Behaviour>& host,
                                            std::shared_ptr<Engine::IEnumerator> enumerator,
                                            data::CallerData caller = std::source_location::current());
  static std::shared_ptr<EngineRoutine> New(const Engine::Handle<Engine::Behaviour>& host, Engine::Routine routine,
                                            data::CallerData caller = std::source_location::current());

  RoutineState state() const override { return state_; }
  bool keepWaiting() const override { return state_ == RoutineState::Running; }
  // While running the handler is kept for the end; after the end it is called at once.
  void AddOnFinish(RoutineFinishedOrStopped handler) override;
  void RemoveOnFinish(const RoutineFinishedOrStopped& handler) override;
  void Stop() { shouldStop = true; }
  void Dispose() override { Stop(); }

 private:
  friend class FlattenNestedEnumerators;

  // Sets the final state, then calls the handlers kept so far, once.
  void End(bool finished);

  RoutineState state_ = RoutineState::Running;
  bool shouldStop = false;
  std::vector<RoutineFinishedOrStopped> _onFinish;
};

}  // namespace Fablet::core::concurrent
