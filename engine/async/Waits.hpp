#pragma once
#include <cstdint>
#include <functional>

#include "engine/async/CancellationToken.hpp"
#include "engine/async/Clock.hpp"
#include "engine/async/Phase.hpp"
#include "engine/async/Task.hpp"

// Waits on the frame loop. Each is a task that completes inside its phase's continuations, so the
// awaiting task resumes there. None completes inside its own call. Waits scheduled for a phase while
// that phase runs wait for its next occurrence. A cancelled wait ends at its next check in its phase
// with OperationCanceledError, never inside Cancel. They need a current World.
namespace Engine::Async {

// The next occurrence of the phase: later in this frame when the phase is still to come.
Task<void> Yield(Phase phase = Phase::Update);
// The phase in the next frame, even when it is still to come in this one.
Task<void> NextFrame(Phase phase = Phase::Update);
// The phase in the frame `frames` after this one; 0 is the next occurrence. Negative counts throw
// OutOfRangeError.
Task<void> DelayFrames(int32_t frames, Phase phase = Phase::Update);
// The first occurrence of the phase, in a later frame, where the clock has advanced by `seconds`
// since the call; so a 0 s delay ends in the next frame. Scaled time stands still at time scale 0 and
// reads the fixed clock inside a fixed step. Negative or non-finite seconds throw OutOfRangeError.
Task<void> Delay(float seconds, Clock clock = Clock::Scaled, Phase phase = Phase::Update,
                 CancellationToken token = {});
// Tests the predicate at the next occurrence of the phase, then once per occurrence, and completes
// when it holds (WaitWhile: when it no longer holds). A throwing predicate faults the wait.
Task<void> WaitUntil(std::function<bool()> predicate, Phase phase = Phase::Update, CancellationToken token = {});
Task<void> WaitWhile(std::function<bool()> predicate, Phase phase = Phase::Update, CancellationToken token = {});

}  // namespace Engine::Async
