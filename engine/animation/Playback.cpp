/*
 * Keeps one list of components per track and advances them, track after track, from a callback on
 * the Animation frame point. Components enter through Join and go through Leave.
 */
#include "engine/animation/Playback.hpp"

#include <algorithm>

#include "engine/context/PerEngine.hpp"
#include "engine/core/Behaviour.hpp"
#include "engine/core/Contain.hpp"
#include "engine/core/World.hpp"

namespace Engine {

Playback& Playback::current() {
  static PerEngine<Playback> playback;
  return *playback;
}

Playback::Playback() {
  World& world = World::current();
  world.AddFramePoint(FramePoint::Animation, [this, &world] { AdvanceAll(world.clocks().scaledDeltaNs()); });
}

void Playback::Join(Track track, Behaviour& component, IAdvancing& advancing) {
  auto& entries = tracks_[static_cast<size_t>(track)];
  // Joining again on the same track changes nothing, so a component is not advanced twice there.
  for (const Entry& entry : entries)
    if (entry.component.get() == &component) return;
  auto at = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) {
    return !e.component || e.component->instanceId() > component.instanceId();
  });
  entries.insert(at, Entry{Handle<Behaviour>(&component), &advancing});
}

void Playback::Leave(Behaviour& component) {
  // The track is not passed in, so all are searched; entries whose component is gone are dropped
  // too.
  for (auto& entries : tracks_)
    std::erase_if(entries, [&](const Entry& e) { return !e.component || e.component.get() == &component; });
}

void Playback::AdvanceAll(int64_t dtNs) {
  for (auto& entries : tracks_) {
    // Advance may lead to Join or Leave, which would invalidate iterators into the live list, so
    // the pass walks a copy.
    auto snapshot = snapshots_.Take();
    snapshot.items().assign(entries.begin(), entries.end());
    for (const Entry& entry : snapshot.items()) {
      Behaviour* component = entry.component.get();
      if (!component || component->isPendingDestroy() || !component->isActiveAndEnabled()) continue;
      Contain(component, [&] { entry.advancing->Advance(dtNs); });
    }
  }
}

}  // namespace Engine
