/*
 * Keeps a list of actions waiting for a frame number and turns the engine's callbacks into pushes
 * on event streams. Update walks the list before it pushes its own event. A running action may
 * schedule or cancel entries in the middle of that walk, so RunDueActions and CancelFrameAction
 * share runningIndex_ to agree on where the running entry stands.
 */
#include "External/Services/Utils/Runtime/Functional/Async/ASyncHelperBehaviour.hpp"

#include <algorithm>
#include <exception>
#include <utility>

#include "External/Services/Utils/Runtime/Functional/Reactive/RxRef.hpp"
#include "External/Services/Utils/Runtime/Log.hpp"
#include "engine/core/Time.hpp"
#include "support/ExceptionRef.hpp"
#include "support/Exceptions.hpp"
#include "support/MainThread.hpp"

namespace Fablet::core::concurrent {

using Quillon::Services::Functional::Unit;

namespace {

// Nothing thrown gets past here, so the walk still removes the entry and clears runningIndex_;
// otherwise the same action would run again at the next update.
void RunLogged(const std::function<void()>& action) {
  try {
    action();
  } catch (const std::exception&) {
    Log::Exception(Support::ExceptionRef::Current());
  } catch (...) {
    Log::Exception(Support::ExceptionRef::Make<Support::Exception>("Unknown exception"));
  }
}

}  // namespace

ASyncHelperBehaviour::ASyncHelperBehaviour()
    : _onPause(reactive::MakeDeferringDestruction<reactive::Subject2<bool>>()),
      _onQuit(reactive::MakeDeferringDestruction<reactive::Subject2<Unit>>()),
      _onLateUpdate(reactive::MakeDeferringDestruction<reactive::Subject2<Unit>>()),
      _onUpdate(reactive::MakeDeferringDestruction<reactive::Subject2<Unit>>()),
      _hasFocus(reactive::RxRef<>::A(true)) {}

uint64_t ASyncHelperBehaviour::ScheduleFrameAction(std::function<void()> action, int32_t frameIdx) {
  SUPPORT_ASSERT_MAIN_THREAD();
  uint64_t id = ++lastActionId_;
  actionsForNextFrame.push_back({std::move(action), frameIdx, id});
  return id;
}

void ASyncHelperBehaviour::CancelFrameAction(uint64_t id) {
  SUPPORT_ASSERT_MAIN_THREAD();
  auto it = std::find_if(actionsForNextFrame.begin(), actionsForNextFrame.end(),
                         [id](const FrameAction& entry) { return entry.id == id; });
  if (it == actionsForNextFrame.end()) return;
  auto index = static_cast<std::size_t>(it - actionsForNextFrame.begin());
  // The walk removes the running entry itself once its action returns; erasing it here would make
  // the walk drop a different one.
  if (runningIndex_ && index == *runningIndex_) return;
  actionsForNextFrame.erase(it);
  // Cancelling entry 0 while entry 2 runs shifts the running one to 1.
  if (runningIndex_ && index < *runningIndex_) --*runningIndex_;
}

void ASyncHelperBehaviour::Update() {
  RunDueActions();
  _onUpdate->Push(Unit::_);
}

void ASyncHelperBehaviour::RunDueActions() {
  const int32_t frame = Engine::Time::frameCount();
  for (std::size_t i = 0; i < actionsForNextFrame.size();) {
    if (frame < actionsForNextFrame[i].frameIdx) {
      ++i;
      continue;
    }
    // A copy: the action may add entries, which can move the list.
    std::function<void()> action = actionsForNextFrame[i].action;
    runningIndex_ = i;
    RunLogged(action);
    // Read back because the action may have cancelled earlier entries.
    i = *runningIndex_;
    runningIndex_.reset();
    // The last entry fills the gap and i stays put, so that entry is tested next; the check avoids
    // moving an entry onto itself.
    if (i + 1 != actionsForNextFrame.size()) actionsForNextFrame[i] = std::move(actionsForNextFrame.back());
    actionsForNextFrame.pop_back();
  }
}

void ASyncHelperBehaviour::LateUpdate() { _onLateUpdate->Push(Unit::_); }

void ASyncHelperBehaviour::OnApplicationPause(bool paused) { _onPause->Push(paused); }

void ASyncHelperBehaviour::OnApplicationFocus(bool focused) { _hasFocus->set_value(focused); }

void ASyncHelperBehaviour::OnApplicationQuit() { _onQuit->Push(Unit::_); }

}  // namespace Fablet::core::concurrent
