#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Handle.hpp"
#include "engine/core/Spares.hpp"

namespace Engine {

class Behaviour;

// What phase 7 advances: a component whose playback moves with the frame.
class IAdvancing {
 public:
  virtual ~IAdvancing() = default;
  // dtNs is the frame's scaled delta time in nanoseconds (PlaybackTime.hpp).
  virtual void Advance(int64_t dtNs) = 0;
};

// The current World's playing components, advanced in phase 7 (FramePoint::Animation) by the scaled
// delta time: animators first, then legacy animations, particle systems and video players, each group
// by instance id. Components join while active and enabled (OnEnable) and leave on OnDisable; those
// disabled, deactivated or pending destroy during the pass are skipped. An exception leaving one is
// logged with its text form and the pass goes on.
class Playback {
 public:
  enum class Track : int32_t { Animators, Animations, Particles, Videos };

  static Playback& current();
  Playback();
  Playback(const Playback&) = delete;
  Playback& operator=(const Playback&) = delete;

  void Join(Track track, Behaviour& component, IAdvancing& advancing);
  void Leave(Behaviour& component);
  // The pass of phase 7.
  void AdvanceAll(int64_t dtNs);

 private:
  struct Entry {
    Handle<Behaviour> component;
    IAdvancing* advancing;
  };
  std::array<std::vector<Entry>, 4> tracks_;
  SpareVectors<Entry> snapshots_;
};

}  // namespace Engine
