/*
 * Simulates playback with integer nanosecond clocks and reports it as log entries. Awake registers
 * the source with the AudioSystem, whose frame step calls Advance, and OnDestroy takes it out
 * again. The playback calls set the playing and paused flags and the clocks, and Advance moves
 * those clocks on until the clip ends or wraps.
 */
#include "engine/audio/AudioSource.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/AudioListener.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/console/Console.hpp"
#include "engine/core/Clocks.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/Transform.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "support/Math.hpp"

namespace Engine {

namespace {

// "Root/Child/Object".
// Built in place, root first, in one allocation: a source logs on every sound it makes.
std::string PathOf(Transform* transform) {
  // Counts a slash for every name, one too many, hence length - 1 below: "Stage/Speaker" is 6 + 8
  // - 1 = 13. The transform must not be null, or the subtraction would wrap round.
  size_t length = 0;
  for (Transform* t = transform; t; t = t->parent()) length += t->gameObject()->name().size() + 1;
  std::string path(length - 1, '/');
  size_t end = path.size();
  for (Transform* t = transform; t; t = t->parent()) {
    const std::string& name = t->gameObject()->name();
    // The walk goes from leaf to root, so names are copied from the end backwards; the slashes are
    // already there from the fill and are just stepped over.
    end -= name.size();
    name.copy(path.data() + end, name.size());
    if (end > 0) --end;
  }
  return path;
}

}  // namespace

void AudioSource::VisitFields(FieldVisitor& v) {
  v("clip", clip);
  v("volume", volume);
  v("pitch", pitch);
  v("loop", loop);
  v("mute", mute);
  v("playOnAwake", playOnAwake);
  v("spatialBlend", spatialBlend);
}

void AudioSource::Awake() { AudioSystem::current().Add(*this); }

void AudioSource::OnEnable() {
  if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
  if (playing_ || paused_ || !oneShots_.empty()) Stop();
}

void AudioSource::OnDestroy() { AudioSystem::current().Remove(*this); }

bool AudioSource::CanPlay(std::string_view what) {
  if (isActiveAndEnabled()) return true;
  Console::Warning("Can not " + std::string(what) + " a disabled audio source", ToString());
  return false;
}

void AudioSource::Log(AudioEvent event, const AudioClip* logged, float scale) {
  float effective = mute ? 0.0f : volume * scale * AudioListener::volume();
  AudioLog::current().Record(
      {Time::frameCount(), event, PathOf(transform()), logged ? logged->name() : std::string(), effective, pitch});
}

int64_t AudioSource::Scaled(int64_t ns) const {
  // The magnitude of the pitch is used, so a negative pitch still runs forwards: 16 ms at pitch
  // -0.5 is 8 ms of clip.
  return Support::Math::TruncToInt64(
      Support::Math::RoundAwayFromZero(static_cast<double>(ns) * std::fabs(static_cast<double>(pitch))));
}

int64_t AudioSource::OneShotStep(int64_t ns) const { return pitch == 0 || std::isnan(pitch) ? ns : Scaled(ns); }

void AudioSource::Play() { PlayDelayed(0.0f); }

void AudioSource::PlayDelayed(float seconds) {
  if (!CanPlay("play")) return;
  if (!clip) {
    Console::Warning("Can not play an audio source without a clip", ToString());
    return;
  }
  playing_ = true;
  paused_ = false;
  positionNs_ = 0;
  delayNs_ = std::max<int64_t>(0, Clocks::ToNanoseconds(seconds));
  Log(AudioEvent::Play, clip.get());
}

void AudioSource::Stop() {
  // Read before the fields are cleared, so that stopping an idle source logs nothing.
  bool wasSounding = playing_ || paused_ || !oneShots_.empty();
  playing_ = paused_ = false;
  positionNs_ = delayNs_ = 0;
  oneShots_.clear();
  if (wasSounding) Log(AudioEvent::Stop, clip.get());
}

void AudioSource::Pause() {
  if (!playing_ || paused_) return;
  paused_ = true;
  Log(AudioEvent::Pause, clip.get());
}

void AudioSource::UnPause() {
  if (!paused_) return;
  paused_ = false;
  Log(AudioEvent::UnPause, clip.get());
}

void AudioSource::PlayOneShot(AudioClip* oneShot, float volumeScale) {
  if (!oneShot || !CanPlay("play a one-shot on")) return;
  // The remaining time is clip time; pitch is applied at each step, so changing it also affects
  // shots already sounding.
  oneShots_.push_back({Handle<AudioClip>(oneShot), oneShot->lengthNs()});
  Log(AudioEvent::OneShot, oneShot, volumeScale);
}

float AudioSource::time() const { return Clocks::ToSeconds(positionNs_); }

void AudioSource::set_time(float seconds) {
  int64_t length = clip ? clip->lengthNs() : 0;
  // The last position is length - 1, because Advance takes reaching the length as the end.
  positionNs_ = std::clamp<int64_t>(Clocks::ToNanoseconds(seconds), 0, std::max<int64_t>(0, length - 1));
}

void AudioSource::Advance(int64_t unscaledNs) {
  // A pause holds the one-shots too, since they are stepped after this return.
  if (paused_) return;
  for (OneShot& shot : oneShots_) shot.remainingNs -= OneShotStep(unscaledNs);
  std::erase_if(oneShots_, [](const OneShot& shot) { return shot.remainingNs <= 0 || !shot.clip; });
  if (!playing_) return;
  int64_t step = unscaledNs;
  // A delay that runs out within a frame passes the rest to the clip: with 10 ms left and a 16 ms
  // step, 6 ms play. The delay itself ignores pitch.
  if (delayNs_ > 0) {
    int64_t waited = std::min(delayNs_, step);
    delayNs_ -= waited;
    step -= waited;
  }
  if (!clip) return;
  positionNs_ += Scaled(step);
  int64_t length = clip->lengthNs();
  if (positionNs_ < length) return;
  if (loop && length > 0) {
    // The remainder keeps the overshoot, even past several lengths: 1.3 s in a 0.5 s clip becomes
    // 0.3 s.
    positionNs_ %= length;
    return;
  }
  // The state is reset before logging, so a log handler that calls Play on this source is not
  // undone.
  playing_ = false;
  positionNs_ = 0;
  Log(AudioEvent::End, clip.get());
}

}  // namespace Engine
