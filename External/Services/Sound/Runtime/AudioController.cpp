/*
 * Runs the life of one sound from its delay through loading and fading to its own destruction.
 * Update drives it: it counts down the delay, loads the clip, moves the faders, writes the
 * combined volume and ends the sound once it is over. The setters mostly change fader targets that
 * later frames approach, while Stop and Pause steer a separate fader multiplied into the rest.
 * Construct has to run before SetLoop and SetPitch, which do nothing while no source is bound.
 */
#include "External/Services/Sound/Runtime/AudioController.hpp"

#include <algorithm>

#include "External/Services/Sound/Runtime/AudioDistanceMethods.hpp"
#include "External/Services/Sound/Runtime/AudioElement.hpp"
#include "External/Services/Sound/Runtime/SoundManager.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/Transform.hpp"

namespace Tamo::Services::Sound {

const std::vector<AudioVolumeType>& AudioController::EnumValues() {
  static const std::vector<AudioVolumeType> m_EnumValues{AudioVolumeType::Clip, AudioVolumeType::Master,
                                                         AudioVolumeType::Distance};
  return m_EnumValues;
}

void AudioController::Awake() {
  m_DistanceMethod = AudioDistanceMethods::Distance_OnDistance_AudioMethod;
  InitVolumes();
}

void AudioController::InitVolumes() {
  m_VolumeMovers.Clear();
  m_Volume.Clear();
  for (AudioVolumeType type : EnumValues()) {
    m_VolumeMovers.set_Item(type, AudioIntervalMover(100000, DefaultPauseTime, true));
    m_Volume.set_Item(type, 1.0f);
  }
}

// Creates a missing mover on demand, so the returned reference is always valid to use.
AudioIntervalMover& AudioController::MoverOf(AudioVolumeType type) {
  AudioIntervalMover* mover = m_VolumeMovers.Lookup(type);
  if (mover == nullptr) {
    m_VolumeMovers.set_Item(type, AudioIntervalMover(100000, DefaultPauseTime, true));
    mover = m_VolumeMovers.Lookup(type);
  }
  return *mover;
}

void AudioController::Update() {
  const float dt = Engine::Time::deltaTime();
  // A delay of 0.5 with frames of 0.2 goes to 0.3, 0.1 and -0.1, and the clip loads on the fourth
  // frame; the overshoot is not made up.
  if (!m_Clip && m_Delay > 0.0f) {
    m_Delay -= dt;
    return;
  }
  if (!m_Clip && !m_Stoping && !m_Pausing) {
    LoadClip();
    // LoadClip has already ended the sound when no clip was found, so nothing more may run this
    // frame.
    if (!m_Clip) return;
  }
  m_PauseStopVolumeMover.Move(dt);
  // The end of the fade is tested on the integer level, which avoids comparing a float with zero.
  if (m_Stoping && m_PauseStopVolumeMover.GetInt() == 0) {
    SelfDestroy();
    return;
  }
  // The target is renewed each frame, so the volume follows the object as it moves.
  if (m_DistanceMethod) MoverOf(AudioVolumeType::Distance).Set(CalcDistanceFactor());
  for (auto& entry : m_VolumeMovers) entry.second.Move(dt);
  PassVolume();
  // A paused sound is kept even when its source is not playing, so that it can be resumed.
  if (m_Source && !m_Source->isPlaying() && !m_Pausing) SelfDestroy();
}

void AudioController::Precache() {
  if (!m_Clip && !m_Stoping && !m_Pausing) LoadClip();
}

void AudioController::LoadClip() {
  Engine::AudioClip* clip = SoundManager::Instance()->GetAudioClip(m_AudioName);
  m_Clip = clip;
  if (!m_Clip) {
    SelfDestroy();
    return;
  }
  if (m_Source) {
    m_Source->clip = m_Clip;
    m_Source->Stop();
    m_Source->Play();
  }
  // A looping sound fades in from silence, while a one-shot starts at full level so that its
  // beginning is not lost.
  m_PauseStopVolumeMover.SetInitial(IsLoop() ? 0.0f : 1.0f);
  m_PauseStopVolumeMover.Set(1.0f);
  // Volumes requested before loading are applied at once instead of fading. The Distance mover is
  // then set again below from the object's position.
  for (auto& entry : m_VolumeMovers) {
    float requested = 1.0f;
    m_Volume.TryGetValue(entry.first, requested);
    entry.second.SetInitial(requested < 0.0f ? 1.0f : requested);
  }
  MoverOf(AudioVolumeType::Distance).SetInitial(CalcDistanceFactor());
}

float AudioController::GetLength() const { return m_Clip ? m_Clip->length() : 0.0f; }

bool AudioController::IsLoop() const { return m_Source && m_Source->loop; }

float AudioController::CalcDistanceFactor() const {
  if (!m_DistanceMethod || m_NoDistance) return 1.0f;
  return m_DistanceMethod(transform()->position(), m_DistancePrm);
}

void AudioController::SelfDestroy() {
  if (m_Parent) m_Parent->SelfDestroy();
  m_Source = nullptr;
  m_Clip = nullptr;
  Engine::Object::Destroy(gameObject());
}

void AudioController::Construct() {
  m_Source = GetComponent<Engine::AudioSource>();
  m_Clip = nullptr;
}

void AudioController::PassVolume() {
  if (!m_Source) return;
  // The factors multiply: levels of 1, 0.5, 0.8 and 1 give a source volume of 0.4, and any single
  // zero silences the sound.
  float volume = m_PauseStopVolumeMover.Get();
  for (const auto& entry : m_VolumeMovers) volume *= entry.second.Get();
  m_Source->volume = volume;
}

void AudioController::SetVolumeInterpolationTime(float t, AudioVolumeType type) { MoverOf(type).SetTime(t); }

void AudioController::SetVolume(float m, AudioVolumeType type) {
  const float clamped = std::clamp(m, 0.0f, 1.0f);
  m_Volume.set_Item(type, clamped);
  MoverOf(type).Set(clamped);
  PassVolume();
}

void AudioController::SetPitch(float m) {
  if (m_Source) m_Source->pitch = std::max(m, 0.0f);
}

void AudioController::SetStopPauseInterpolationTime(float t) { m_PauseStopVolumeMover.SetTime(t); }

void AudioController::SetLoop(bool b) {
  if (m_Source) m_Source->loop = b;
}

// Jumps to the new factor instead of fading, so a changed distance setting takes effect without a
// slide.
void AudioController::SetDistancePrm(float d) {
  m_DistancePrm = d;
  MoverOf(AudioVolumeType::Distance).SetInitial(CalcDistanceFactor());
}

void AudioController::SetDistanceMethod(AudioControllerDistanceMethod method) {
  m_DistanceMethod = std::move(method);
  MoverOf(AudioVolumeType::Distance).SetInitial(CalcDistanceFactor());
}

void AudioController::Stop() {
  m_Stoping = true;
  m_PauseStopVolumeMover.Set(0.0f);
  if (m_PauseStopVolumeMover.GetInt() == 0 || !m_Clip) SelfDestroy();
}

void AudioController::Pause(bool p) {
  // A resume during the final fade would raise the level again and keep the stop from completing.
  if (m_Stoping) return;
  m_Pausing = p;
  const float level = p ? 0.0f : 1.0f;
  // Pausing changes only the level and leaves the source running. Before the clip has loaded
  // nothing is audible, so the level jumps.
  if (m_Clip)
    m_PauseStopVolumeMover.Set(level);
  else
    m_PauseStopVolumeMover.SetInitial(level);
}

}  // namespace Tamo::Services::Sound
