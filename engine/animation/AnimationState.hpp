#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/animation/AnimationClip.hpp"
#include "engine/animation/PlaybackTime.hpp"
#include "engine/core/Handle.hpp"
#include "engine/maths/WrapMode.hpp"

namespace Engine {

// One clip of a legacy Animation under a name, with its playback: whether it plays (enabled), its
// time in seconds, speed, blend weight and wrap mode. Made and owned by its Animation (held by
// shared_ptr); a state removed from it keeps its last values.
class AnimationState {
 public:
  AnimationState(std::string name, AnimationClip* clip) : name_(std::move(name)), clip_(clip) {}

  const std::string& name() const { return name_; }
  void set_name(std::string name) { name_ = std::move(name); }
  // Null once the clip is destroyed.
  AnimationClip* clip() const { return clip_.get(); }
  bool enabled() const { return enabled_; }
  void set_enabled(bool value) { enabled_ = value; }
  // Seconds; negative speeds run it backwards.
  float time() const { return PlaybackSeconds(timeNs_); }
  void set_time(float seconds) { timeNs_ = PlaybackNs(seconds); }
  // time over length (0 for an empty clip).
  float normalizedTime() const { return PlaybackFraction(timeNs_, PlaybackNs(length())); }
  void set_normalizedTime(float value) { timeNs_ = PlaybackNs(value * length()); }
  float speed() const { return speed_; }
  void set_speed(float value) { speed_ = value; }
  // The clip's length; 0 without a clip.
  float length() const { return clip_ ? clip_->length() : 0.0f; }
  float weight() const { return weight_; }
  void set_weight(float value) { weight_ = value; }
  // Default takes the clip's wrap mode, then the Animation's.
  WrapMode wrapMode() const { return wrapMode_; }
  void set_wrapMode(WrapMode mode) { wrapMode_ = mode; }

 private:
  friend class Animation;

  std::string name_;
  Handle<AnimationClip> clip_;
  bool enabled_ = false;
  int64_t timeNs_ = 0;
  float speed_ = 1;
  float weight_ = 0;
  WrapMode wrapMode_ = WrapMode::Default;
  // A running fade: the weight moves from fadeFrom_ to fadeTarget_ over fadeLengthNs_.
  float fadeFrom_ = 0;
  float fadeTarget_ = 0;
  int64_t fadeElapsedNs_ = 0;
  int64_t fadeLengthNs_ = 0;
  bool fading_ = false;
};

}  // namespace Engine
