/*
 * Steps routines as stacks of enumerators and records what each one waits for. Start and the three
 * Run points lead to Advance, which runs the top enumerator until the routine waits, is stopped or
 * runs out. The counts in waiting_, endedListed_ and the host's routineCount_ must change together
 * with the record's state, which is why waits go through SetWait and single endings through End.
 * Ended records stay listed until Purge.
 */
#include "engine/core/RoutineScheduler.hpp"

#include <algorithm>

#include "engine/core/Behaviour.hpp"
#include "engine/core/Clocks.hpp"
#include "engine/core/Contain.hpp"
#include "engine/core/Lifecycle.hpp"
#include "engine/core/YieldValue.hpp"

namespace Engine {

bool RoutineHandle::isRunning() const { return record_ && !record_->ended; }

RoutineHandle RoutineScheduler::Start(Behaviour& host, std::shared_ptr<IEnumerator> routine,
                                      std::string_view methodName) {
  auto record = std::make_shared<RoutineRecord>();
  record->host = &host;
  record->methodName = std::string(methodName);
  record->stack.push_back(std::move(routine));
  // Listing and counting come before the first step, because that step may already end the
  // routine, and End takes the counts back down.
  records_.push_back(record);
  ++waiting_[static_cast<size_t>(record->wait)];
  ++host.routineCount_;
  Advance(*record);
  return RoutineHandle(record);
}

void RoutineScheduler::Stop(const RoutineHandle& routine, const Behaviour& host) {
  const auto& record = routine.record();
  // A handle used with another host, or one whose routine has ended, does nothing.
  if (record && !record->ended && record->host == &host) End(*record);
}

void RoutineScheduler::StopNamed(const Behaviour& host, std::string_view methodName) {
  if (host.routineCount_ == 0) return;
  // Ending a routine destroys its frames, and destructors there may start routines and so
  // reallocate records_. The snapshot keeps the loop valid and the records alive.
  auto snapshot = snapshots_.Take();
  snapshot.items().assign(records_.begin(), records_.end());
  for (const auto& record : snapshot.items())
    if (!record->ended && record->host == &host && record->methodName == methodName) End(*record);
}

void RoutineScheduler::StopAll(const Behaviour& host) {
  if (host.routineCount_ == 0) return;
  auto snapshot = snapshots_.Take();
  snapshot.items().assign(records_.begin(), records_.end());
  for (const auto& record : snapshot.items())
    if (!record->ended && record->host == &host) End(*record);
}

void RoutineScheduler::Clear() {
  // The list is emptied before the frames go, so code run by their destructors meets a scheduler
  // already reset. This loop reads no host.
  auto records = std::move(records_);
  records_.clear();
  waiting_ = {};
  endedListed_ = 0;
  for (const auto& record : records) {
    record->ended = true;
    record->stack.clear();
  }
}

void RoutineScheduler::RunRoutinePhase() {
  Run([this](const RoutineRecord& r) {
    // The two excluded kinds have their own points; Due would let them through by its default
    // case.
    return r.wait != RoutineWait::FixedStep && r.wait != RoutineWait::EndOfFrame && Due(r);
  });
}

void RoutineScheduler::RunFixedStepPoint() {
  // With nobody waiting the whole pass is skipped, Purge included, so ended records may stay
  // listed until a later Run.
  if (waiting_[static_cast<size_t>(RoutineWait::FixedStep)] == 0) return;
  Run([](const RoutineRecord& r) { return r.wait == RoutineWait::FixedStep; });
}

void RoutineScheduler::RunEndOfFramePoint() {
  if (waiting_[static_cast<size_t>(RoutineWait::EndOfFrame)] == 0) return;
  Run([](const RoutineRecord& r) { return r.wait == RoutineWait::EndOfFrame; });
}

template <class Ready>
void RoutineScheduler::Run(Ready ready) {
  // Routines started during the pass are appended and wait for its next occurrence; nothing leaves
  // records_ before the Purge, so the first `count` are those present at the start.
  const size_t count = records_.size();
  for (size_t i = 0; i < count && i < records_.size(); ++i) {
    RoutineRecord& record = *records_[i];
    // A routine whose host is pending destruction is passed over here, not ended. The lifecycle is
    // asked first, so hosts are read only when some destruction is pending.
    if (record.ended || !ready(record) || (lifecycle_.anyPendingDestroy() && record.host->isPendingDestroy()))
      continue;
    Advance(record);
  }
  Purge();
}

// Each turn of the loop steps the top enumerator. If a parent yields a child, the child is pushed
// and stepped at once; when it returns false it is popped, and the parent resumes in the same
// call.
void RoutineScheduler::Advance(RoutineRecord& record) {
  while (!record.ended && !record.stack.empty()) {
    // The copy keeps the running enumerator alive if the routine is stopped inside its own step.
    std::shared_ptr<IEnumerator> top = record.stack.back();
    bool more = false;
    try {
      more = top->MoveNext();
    } catch (...) {
      // The failing enumerator ends; a parent waiting on it resumes as if it had ended.
      detail::LogCurrentException(record.host);
      // If the step stopped its own routine before throwing, End has already emptied the stack and
      // there is nothing to pop.
      if (!record.ended) record.stack.pop_back();
      continue;
    }
    // The step may have stopped this routine; setting a wait now would upset the counts End has
    // settled.
    if (record.ended) return;
    if (!more) {
      record.stack.pop_back();
      continue;
    }
    // An enumerator that exposes its value in place spares a copy; a null pointer falls back to
    // Current.
    if (const YieldValue* inPlace = top->CurrentInPlace()) {
      if (inPlace->isNothing()) {
        WaitNextFrame(record);
        return;
      }
      if (Nest(record, *inPlace)) continue;
      Wait(record, *inPlace);
    } else {
      YieldValue value = top->Current();
      if (Nest(record, value)) continue;
      Wait(record, value);
    }
    return;
  }
  // The stack ran empty: the outermost enumerator returned or threw.
  if (!record.ended) End(record);
}

bool RoutineScheduler::Nest(RoutineRecord& record, const YieldValue& value) {
  auto nested = value.enumerator();
  if (!nested) return false;
  record.stack.push_back(std::move(nested));
  return true;
}

void RoutineScheduler::WaitNextFrame(RoutineRecord& record) {
  record.waitFrame = clocks_.frameCount();
  SetWait(record, RoutineWait::NextFrame);
}

void RoutineScheduler::Wait(RoutineRecord& record, const YieldValue& value) {
  record.waitFrame = clocks_.frameCount();
  if (const auto* wait = value.As<WaitForSeconds>()) {
    SetWait(record, RoutineWait::ScaledTime);
    // At a scaled clock of 2,000,000,000 ns, a wait of 0.5 s is due at 2,500,000,000.
    record.dueNs = clocks_.scaledNs() + Clocks::ToNanoseconds(wait->seconds);
  } else if (const auto* realtime = value.As<WaitForSecondsRealtime>()) {
    SetWait(record, RoutineWait::RealTime);
    record.dueNs = clocks_.realNs() + Clocks::ToNanoseconds(realtime->seconds);
  } else if (value.As<WaitForFixedUpdate>()) {
    SetWait(record, RoutineWait::FixedStep);
  } else if (value.As<WaitForEndOfFrame>()) {
    SetWait(record, RoutineWait::EndOfFrame);
  } else {
    SetWait(record, RoutineWait::NextFrame);  // nothing, and any value of no known kind
  }
}

void RoutineScheduler::SetWait(RoutineRecord& record, RoutineWait wait) {
  // The old kind must be read before it is overwritten. Setting the same kind again leaves the
  // counts unchanged.
  --waiting_[static_cast<size_t>(record.wait)];
  ++waiting_[static_cast<size_t>(wait)];
  record.wait = wait;
}

bool RoutineScheduler::Due(const RoutineRecord& record) const {
  // A timed wait begun in frame 10 sleeps through that frame even if dueNs has passed, and is
  // first tested in frame 11.
  if (clocks_.frameCount() <= record.waitFrame) return false;
  switch (record.wait) {
    case RoutineWait::ScaledTime:
      return clocks_.scaledNs() >= record.dueNs;
    case RoutineWait::RealTime:
      return clocks_.realNs() >= record.dueNs;
    default:
      return true;
  }
}

// Must run once per record, since a second call would count it down twice; callers test ended
// first. The flag is set before the frames go, so a Stop from one of their destructors finds the
// routine ended.
void RoutineScheduler::End(RoutineRecord& record) {
  record.ended = true;
  --waiting_[static_cast<size_t>(record.wait)];
  ++endedListed_;
  --record.host->routineCount_;
  // Destroys the coroutine frames now, before the host's memory can go.
  auto stack = std::move(record.stack);
  record.stack.clear();
}

void RoutineScheduler::Purge() {
  if (endedListed_ == 0) return;
  endedListed_ = 0;
  // Run calls this after its loop, as erasing earlier would shift the indexes it walks by.
  std::erase_if(records_, [](const std::shared_ptr<RoutineRecord>& r) { return r->ended; });
}

}  // namespace Engine
