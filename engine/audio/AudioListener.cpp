/*
 * Reads and writes go through state(), a single PerEngine value, so no listener instance is needed
 * or touched.
 */
#include "engine/audio/AudioListener.hpp"

#include <algorithm>

#include "engine/context/PerEngine.hpp"

namespace Engine {

namespace {

struct ListenerState {
  float volume = 1.0f;
  bool paused = false;
};

ListenerState& state() {
  static PerEngine<ListenerState> listener;
  return *listener;
}

}  // namespace

float AudioListener::volume() { return state().volume; }
// NaN fails the comparison and so becomes 0, where std::min alone could let it through.
void AudioListener::set_volume(float volume) { state().volume = volume >= 0.0f ? std::min(volume, 1.0f) : 0.0f; }
bool AudioListener::pause() { return state().paused; }
void AudioListener::set_pause(bool paused) { state().paused = paused; }

}  // namespace Engine
