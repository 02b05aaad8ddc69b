/*
 * Runs a callback once from a per-frame update hook, after a given scaled time, unless its
 * observer has gone.
 */
#include "External/Services/Utils/Runtime/Functional/Reactive/ObservableOps.Ticks.hpp"

#include <cstdint>
#include <utility>

#include "engine/core/Clocks.hpp"
#include "engine/core/FramePoint.hpp"
#include "engine/core/World.hpp"

namespace Fablet::core::reactive::ObservableOps::detail {

void AfterScaledSeconds(float seconds, std::weak_ptr<const void> observer, std::function<void()> onElapsed) {
  Engine::World& world = Engine::World::current();
  const int32_t startFrame = world.clocks().frameCount();
  const int64_t dueNs = world.clocks().scaledNs() + Engine::Clocks::ToNanoseconds(seconds);
  // Shared because the hook is built before AddFramePoint returns the id by which it removes
  // itself.
  auto id = std::make_shared<int32_t>(0);
  // The World owns the hook, so the hook may name the World.
  *id = world.AddFramePoint(Engine::FramePoint::Update, [&world, id, startFrame, dueNs, observer = std::move(observer),
                                                         onElapsed = std::move(onElapsed)] {
    if (observer.expired()) {
      world.RemoveFramePoint(*id);
      return;
    }
    // Both conditions must hold: with 0 seconds asked in frame 10, the callback waits for frame 11
    // at the earliest.
    if (world.clocks().frameCount() <= startFrame || world.clocks().scaledNs() < dueNs) return;
    world.RemoveFramePoint(*id);
    onElapsed();
  });
}

}  // namespace Fablet::core::reactive::ObservableOps::detail
