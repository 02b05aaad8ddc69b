#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "External/Services/Utils/Runtime/Functional/Reactive/IRxObservable2.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/IRxRef.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/IRxVal.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/Subject2.hpp"
#include "External/Services/Utils/Runtime/Functional/Unit.hpp"
#include "engine/core/Behaviour.hpp"

namespace Fablet::core::concurrent {

// The hidden component on the "ASync Helper" object (see ASync): runs the frame actions that are due,
// then pushes the per-frame event, and passes on the late-frame phase and the application's pause,
// focus and quit notices.
//
// Frame actions due in one update run in list order until the first one is removed: a run entry's
// place is taken by the last entry, so due entries A, B, C run A, C, B. An entry added during the
// walk is visited in the same walk. Each entry has its own id, so cancelling removes exactly that
// entry (keeping the order of the others) and never one that merely looks the same.
class ASyncHelperBehaviour final : public Engine::Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "Fablet.core.concurrent", typeName = "ASyncHelperBehaviour";

  ASyncHelperBehaviour();

  std::shared_ptr<reactive::IRxObservable2<bool>> onPause() const { return _onPause; }
  std::shared_ptr<reactive::IRxObservable2<Quillon::Services::Functional::Unit>> onQuit() const { return _onQuit; }
  std::shared_ptr<reactive::IRxObservable2<Quillon::Services::Functional::Unit>> onLateUpdate() const {
    return _onLateUpdate;
  }
  std::shared_ptr<reactive::IRxObservable2<Quillon::Services::Functional::Unit>> onUpdate() const {
    return _onUpdate;
  }
  std::shared_ptr<reactive::IRxVal<bool>> hasFocus() const { return _hasFocus; }

  // Additions, for ASync's frame actions: the action runs in the first update whose frame counter is
  // at least frameIdx. Returns the entry's id.
  uint64_t ScheduleFrameAction(std::function<void()> action, int32_t frameIdx);
  // Removes the entry if it is still waiting; nothing for one that has run or is running.
  void CancelFrameAction(uint64_t id);

  void Update() override;
  void LateUpdate() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool focused) override;
  void OnApplicationQuit() override;

 private:
  struct FrameAction {
    std::function<void()> action;
    int32_t frameIdx;
    uint64_t id;
  };

  void RunDueActions();

  std::shared_ptr<reactive::Subject2<bool>> _onPause;
  std::shared_ptr<reactive::Subject2<Quillon::Services::Functional::Unit>> _onQuit;
  std::shared_ptr<reactive::Subject2<Quillon::Services::Functional::Unit>> _onLateUpdate;
  std::shared_ptr<reactive::Subject2<Quillon::Services::Functional::Unit>> _onUpdate;
  std::shared_ptr<reactive::IRxRef<bool>> _hasFocus;
  std::vector<FrameAction> actionsForNextFrame;
  uint64_t lastActionId_ = 0;
  // During the walk: where the running entry stands (cancelling an earlier entry moves it).
  std::optional<std::size_t> runningIndex_;
};

}  // namespace Fablet::core::concurrent
