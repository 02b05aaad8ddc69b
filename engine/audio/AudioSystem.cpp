/*
 * Holds raw pointers to the awake sources and steps them from a callback in the World's animation
 * phase. The constructor hooks that callback and the destructor unhooks it, since it captures
 * this.
 */
#include "engine/audio/AudioSystem.hpp"

#include <vector>

#include "engine/audio/AudioListener.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/context/PerEngine.hpp"
#include "engine/core/World.hpp"

namespace Engine {

AudioSystem& AudioSystem::current() {
  static PerEngine<AudioSystem> system;
  return *system;
}

AudioSystem::AudioSystem() {
  framePoint_ = World::current().AddFramePoint(FramePoint::Animation, [this] { Advance(); });
}

AudioSystem::~AudioSystem() {
  if (World* world = World::currentOrNull()) world->RemoveFramePoint(framePoint_);
}

void AudioSystem::Add(AudioSource& source) { sources_[source.instanceId()] = &source; }
void AudioSystem::Remove(AudioSource& source) { sources_.erase(source.instanceId()); }

void AudioSystem::Advance() {
  if (AudioListener::pause()) return;
  int64_t dt = World::current().clocks().unscaledDeltaNs();
  // Advance can log an end, and a handler may add or remove sources, which must not disturb the
  // iteration; hence the copy.
  auto snapshot = snapshots_.Take();
  for (const auto& [id, source] : sources_) snapshot.items().push_back(source);
  for (AudioSource* source : snapshot.items())
    if (!source->isPendingDestroy()) source->Advance(dt);
}

}  // namespace Engine
