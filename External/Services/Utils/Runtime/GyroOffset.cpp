/*
 * Turns gyroscope rotation into a bounded two-axis offset that readers poll. Enabling starts one
 * per-frame routine, whose callback integrates the current rate into the offset; disabling resets
 * the offset and ends the routine. The instance is held per engine context.
 */
#include "External/Services/Utils/Runtime/GyroOffset.hpp"

#include "External/Services/Utils/Runtime/Functional/Async/ASync.hpp"
#include "engine/context/PerEngine.hpp"
#include "engine/core/Time.hpp"
#include "engine/input/Input.hpp"
#include "engine/maths/Mathf.hpp"

namespace Quillon::Services::Utils {
namespace {
Engine::PerEngine<GyroOffset> shared;
}  // namespace

GyroOffset::GyroOffset() { set_enabled(true); }

GyroOffset& GyroOffset::instance() { return *shared; }

Engine::Gyroscope& GyroOffset::gyro() { return Engine::Input::gyro(); }

void GyroOffset::set_enabled(bool value) {
  _enabled = value;
  if (value) {
    gyro().set_enabled(true);
    if (!updateRoutine) updateRoutine = Fablet::core::concurrent::ASync::EveryFrame([this] { return Update(); });
    return;
  }
  offset = Engine::Vector2{0, 0};
  if (updateRoutine) {
    (*updateRoutine)->Dispose();
    updateRoutine.reset();
  }
}

bool GyroOffset::Update() {
  // While the gyroscope itself is off, the offset keeps its last value.
  if (gyro().enabled()) CalculateOffset(gyro());
  return true;
}

void GyroOffset::CalculateOffset(const Engine::Gyroscope& gyroscope) {
  const Engine::Vector3 rate = gyroscope.rotationRateUnbiased();
  const float dt = Engine::Time::deltaTime();
  // Rotation about y moves x, and rotation about x moves y the opposite way. With offset.x 0.5,
  // rate.y 2, dt 0.02 and friction 0.01, x becomes 0.54 and is stored as 0.5346.
  const float x = Engine::Mathf::Clamp(offset.x + rate.y * dt, -axisLocks.x, axisLocks.x);
  const float y = Engine::Mathf::Clamp(offset.y - rate.x * dt, -axisLocks.y, axisLocks.y);
  const float keep = 1 - Engine::Mathf::Clamp01(friction);
  offset = Engine::Vector2{x * keep, y * keep};
}

}  // namespace Quillon::Services::Utils
