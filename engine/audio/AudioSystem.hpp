#pragma once
#include <cstdint>
#include <map>

#include "engine/core/Spares.hpp"

namespace Engine {

class AudioSource;

// The current World's audio sources, advanced in the animation phase in instance-id order (none while
// the listener pauses, nor those pending destroy). Sources join when they wake and leave when
// destroyed. Main thread only.
class AudioSystem {
 public:
  static AudioSystem& current();
  AudioSystem();
  ~AudioSystem();
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  void Add(AudioSource& source);
  void Remove(AudioSource& source);

 private:
  void Advance();

  std::map<int32_t, AudioSource*> sources_;
  SpareVectors<AudioSource*> snapshots_;
  int32_t framePoint_ = 0;
};

}  // namespace Engine
