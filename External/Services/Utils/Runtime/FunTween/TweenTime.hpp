#pragma once
#include <cstdint>

namespace Fablet::engine::Tween::fun_tween {

// Which clock and engine phase advance a tween manager.
enum class TweenTime : uint8_t {
  OnUpdate = 0,              // scaled frame time, per-frame phase
  OnUpdateUnscaled = 1,      // unscaled frame time, per-frame phase
  OnLateUpdate = 2,          // scaled frame time, late-frame phase
  OnLateUpdateUnscaled = 3,  // unscaled frame time, late-frame phase
  OnFixedUpdate = 4,         // fixed-step time, fixed-step phase
};

// The engine callback a runner pass runs in.
enum class EnginePhase : uint8_t { Frame = 0, LateFrame = 1, FixedStep = 2 };

}  // namespace Fablet::engine::Tween::fun_tween
