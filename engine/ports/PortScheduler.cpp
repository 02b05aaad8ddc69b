#include "engine/ports/PortScheduler.hpp"

#include <algorithm>
#include <iterator>

#include "engine/context/MainThread.hpp"
#include "engine/context/PerEngine.hpp"
#include "engine/core/Clocks.hpp"
#include "engine/core/World.hpp"

namespace Engine::Ports {

PortScheduler& PortScheduler::current() {
  static PerEngine<PortScheduler> scheduler;
  return *scheduler;
}

// Due callbacks are posted right before the frame begin drains the queue, so they run in the frame
// whose begin made them due.
PortScheduler::PortScheduler() {
  framePoint_ = World::current().AddFramePoint(FramePoint::WaitForWorkers, [this] { PostDue(); });
}

PortScheduler::~PortScheduler() {
  if (World* world = World::currentOrNull()) world->RemoveFramePoint(framePoint_);
}

void PortScheduler::AfterFrames(int32_t frames, std::function<void()> fn) {
  if (frames < 0) return;
  int32_t due = World::current().clocks().frameCount() + std::max(frames, 1);
  pending_.push_back({due, -1, std::move(fn)});
}

void PortScheduler::AfterRealSeconds(double seconds, std::function<void()> fn) {
  const Clocks& clocks = World::current().clocks();
  // At least the next frame, even for no delay.
  pending_.push_back({clocks.frameCount() + 1, clocks.realNs() + Clocks::ToNanoseconds(std::max(seconds, 0.0)),
                      std::move(fn)});
}

void PortScheduler::Clear() { pending_.clear(); }

void PortScheduler::PostDue() {
  const Clocks& clocks = World::current().clocks();
  auto isDue = [&](const Pending& p) {
    return p.frame <= clocks.frameCount() && (p.realNs < 0 || p.realNs <= clocks.realNs());
  };
  auto firstLater = std::stable_partition(pending_.begin(), pending_.end(), isDue);
  std::vector<Pending> due(std::make_move_iterator(pending_.begin()), std::make_move_iterator(firstLater));
  pending_.erase(pending_.begin(), firstLater);
  for (Pending& p : due) PostToMainThread(std::move(p.fn));
}

}  // namespace Engine::Ports
