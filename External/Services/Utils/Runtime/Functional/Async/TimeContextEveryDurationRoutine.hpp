#pragma once
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "External/Services/Utils/Runtime/Functional/Async/IEngineTimeContext.hpp"
#include "External/Services/Utils/Runtime/Functional/Async/IRoutine.hpp"
#include "External/Services/Utils/Runtime/Functional/Option.hpp"
#include "engine/core/YieldValue.hpp"
#include "support/TimeSpan.hpp"

namespace Fablet::core::concurrent {

// The handle of a repeating schedule on a time context (TimeContextExts::Every): Running until the
// action returns None (Finished) or the handle is disposed (Stopped). Yielded by a routine it waits
// for the schedule's end.
//
// Once ended it never runs the action again, also when a wait that elapsed inside its own start is
// still pending. An action that throws ends the schedule as Stopped. A handler added after the end
// is called at once, as EngineRoutine does.
class TimeContextEveryDurationRoutine final : public IRoutine,
                                              public std::enable_shared_from_this<TimeContextEveryDurationRoutine> {
 public:
  static constexpr std::string_view typeNamespace = "Fablet.core.concurrent",
                                    typeName = "TimeContextEveryDurationRoutine";
  using Action = std::function<Quillon::Services::Functional::Option<Support::TimeSpan>()>;

  // Only Start makes schedules (public for std::make_shared).
  class Key {
    friend TimeContextEveryDurationRoutine;
    Key() = default;
  };
  TimeContextEveryDurationRoutine(Key, std::shared_ptr<IEngineTimeContext> tc, Action action);

  // Addition: makes the schedule and its first wait; the action runs after firstDelay on tc, then
  // after each span it returns.
  static std::shared_ptr<TimeContextEveryDurationRoutine> Start(std::shared_ptr<IEngineTimeContext> tc,
                                                                Support::TimeSpan firstDelay, Action action);

  void AddOnFinish(RoutineFinishedOrStopped handler) override;
  void RemoveOnFinish(const RoutineFinishedOrStopped& handler) override;
  RoutineState state() const override { return state_; }
  // Stops the pending wait and ends the schedule as Stopped; nothing once it has ended.
  void Dispose() override;

  bool MoveNext() override { return state_ == RoutineState::Running; }
  Engine::YieldValue Current() const override { return {}; }
  void Reset() override {}

 private:
  void Schedule(Support::TimeSpan delay);
  void Repeat();
  void End(bool finished);

  std::vector<RoutineFinishedOrStopped> OnFinish;
  RoutineState state_ = RoutineState::Running;
  std::shared_ptr<IRoutine> current;
  std::shared_ptr<IEngineTimeContext> tc_;
  Action action_;
};

}  // namespace Fablet::core::concurrent
