#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioLog.hpp"
#include "engine/core/Behaviour.hpp"
#include "engine/core/Handle.hpp"

namespace Engine {

// Plays clips, simulated: while playing, `time` advances in the animation phase of each frame by the
// unscaled frame time × |pitch| (sound ignores the time scale). At the clip's end a looping source
// wraps, any other stops (not playing, time 0) and logs its natural end. One-shots overlap, last
// their clip's length (over |pitch|; at pitch 0 the clip's length of unscaled time) and leave
// isPlaying alone. Deactivating the object or disabling the source stops it; enabling a
// play-on-awake source plays it. Playing a disabled source, or one without a clip, is a console
// warning and nothing more. Every play, stop, pause, unpause and one-shot goes to the audio log.
class AudioSource : public Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "Engine", typeName = "AudioSource";

  Handle<AudioClip> clip;
  float volume = 1.0f;
  float pitch = 1.0f;
  bool loop = false;
  bool mute = false;
  bool playOnAwake = true;
  float spatialBlend = 0.0f;

  void VisitFields(FieldVisitor& v) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // Plays the clip from its start (also when it was playing).
  void Play();
  // Plays from the start once the seconds (unscaled) have passed; isPlaying is true meanwhile.
  void PlayDelayed(float seconds);
  void Stop();
  void Pause();
  void UnPause();
  // Plays the clip once over whatever plays, at volume × volumeScale.
  void PlayOneShot(AudioClip* oneShot, float volumeScale = 1.0f);

  bool isPlaying() const { return playing_ && !paused_; }
  // The position in the clip, in seconds.
  float time() const;
  // Moves the position; clamped into the clip (0 without one).
  void set_time(float seconds);
  // One-shots still sounding.
  int32_t oneShotCount() const { return static_cast<int32_t>(oneShots_.size()); }

  // The animation phase's step (AudioSystem): advances the clocks by the unscaled nanoseconds.
  void Advance(int64_t unscaledNs);

 private:
  struct OneShot {
    Handle<AudioClip> clip;
    int64_t remainingNs;
  };
  bool CanPlay(std::string_view what);
  void Log(AudioEvent event, const AudioClip* logged, float scale = 1.0f);
  // The clip time that passes in ns of unscaled time: ns × |pitch|, rounded and saturated.
  int64_t Scaled(int64_t ns) const;
  // A one-shot's share of ns: Scaled, except where the pitch would hold it for ever (0 or NaN).
  int64_t OneShotStep(int64_t ns) const;

  int64_t positionNs_ = 0;
  int64_t delayNs_ = 0;
  bool playing_ = false;
  bool paused_ = false;
  std::vector<OneShot> oneShots_;
};

}  // namespace Engine
