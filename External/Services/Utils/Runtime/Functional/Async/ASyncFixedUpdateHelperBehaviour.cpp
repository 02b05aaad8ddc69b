/*
 * Ticks one delay down by fixed steps, then fires it.
 */
#include "External/Services/Utils/Runtime/Functional/Async/ASyncFixedUpdateHelperBehaviour.hpp"

#include <utility>

#include "engine/core/Time.hpp"

namespace Fablet::core::concurrent {

void ASyncFixedUpdateHelperBehaviour::FixedUpdate() {
  if (!act) return;
  timeLeft = timeLeft - Engine::Time::fixedDeltaTime();
  // With 0.04 left and steps of 0.02, the second step fires; the tolerance absorbs float rounding.
  if (static_cast<double>(timeLeft) > 1e-5) return;
  std::function<void()> action = std::move(act);
  act = nullptr;
  Destroy(this);
  action();
}

}  // namespace Fablet::core::concurrent
