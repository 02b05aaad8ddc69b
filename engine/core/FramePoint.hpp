#pragma once
#include <cstdint>

namespace Engine {

// The places in World::Step where other engine modules hook their work in, in frame order; the
// numbers are the phases of the frame. Within one point, callbacks run in registration order.
enum class FramePoint : int32_t {
  WaitForWorkers,    // 1: deterministic mode waits for pool jobs started before the last frame ended
  SceneIntegration,  // 1: after the main-thread queue: pending scene loads and unloads integrate
  TimeUpdate,        // 1: task continuations of the time-update phase
  Initialization,    // 1: task continuations of the initialization phase
  FixedPhysics,      // 2: per fixed step, after FixedUpdate: transform sync, overlaps, trigger callbacks
  FixedUpdate,       // 2: per fixed step, after the routines waiting for it: task continuations
  Input,             // 3: the input source's events for this frame
  EventSystem,       // 3: UI raycasts and pointer events
  EarlyUpdate,       // 3: task continuations of the early-update phase
  Update,            // 6: task continuations of the update phase
  Animation,         // 7: animators, particles, audio clocks, trails
  LateUpdate,        // 8: after the LateUpdate hooks: task continuations of the late phase
  Layout,            // 9: UI layout rebuild and canvas update, before the OnGUI pass
  PostLateUpdate,    // 9: after the end-of-frame routines: task continuations of the post-late phase
  Quit,              // 9: after a quit's teardown: save the preferences, shut the ports down
  FrameEnd,          // 9: last: trace and snapshot hooks
};

inline constexpr int32_t kFramePointCount = static_cast<int32_t>(FramePoint::FrameEnd) + 1;

}  // namespace Engine
