#pragma once
#include <memory>
#include <optional>

#include "External/Services/Utils/Runtime/Functional/Async/IRoutine.hpp"
#include "engine/input/Gyroscope.hpp"
#include "engine/maths/Vector2.hpp"

namespace Quillon::Services::Utils {

// The shared parallax offset, integrated every frame from the gyroscope's rotation rate, clamped to
// ±axisLocks and pulled back towards zero by friction. One per engine context, enabled when first used.
// Main thread only.
class GyroOffset {
 public:
  GyroOffset();
  GyroOffset(const GyroOffset&) = delete;
  GyroOffset& operator=(const GyroOffset&) = delete;

  // The context's offset, made (and enabled) on first use.
  static GyroOffset& instance();

  Engine::Vector2 offset;
  Engine::Vector2 axisLocks{1, 1};
  float friction = 0.01f;

  static Engine::Gyroscope& gyro();
  bool enabled() const { return _enabled; }
  // On: switches the gyroscope on and starts the per-frame routine unless one runs. Off: zeroes the
  // offset and disposes the routine; the gyroscope stays on.
  void set_enabled(bool value);
  bool running() const { return updateRoutine.has_value(); }

 private:
  bool Update();
  void CalculateOffset(const Engine::Gyroscope& gyroscope);

  std::optional<std::shared_ptr<Fablet::core::concurrent::IRoutine>> updateRoutine;
  bool _enabled = false;
};

}  // namespace Quillon::Services::Utils
