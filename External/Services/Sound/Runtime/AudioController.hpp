#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "External/Services/Sound/Runtime/AudioControllerDistanceMethod.hpp"
#include "External/Services/Sound/Runtime/AudioIntervalMover.hpp"
#include "External/Services/Sound/Runtime/AudioVolumeType.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Behaviour.hpp"
#include "engine/core/Handle.hpp"
#include "support/Dictionary.hpp"

namespace Tamo::Services::Sound {

class AudioElement;

// One played sound of the sound service, on its own scene object beside its AudioSource: waits out
// the delay, loads the clip by name through the service, fades its volume factors in integer steps
// (the source's volume is pause/stop × Clip × Master × Distance), fades out on stop and pause, and
// destroys its object when the sound is over (no clip, a stop faded out, or the source stopped while
// not paused). Only the sound service creates it. Main thread only.
class AudioController : public Engine::Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "Tamo.Services.Sound", typeName = "AudioController";
  // The initial fade time of every mover, in seconds.
  static constexpr float DefaultPauseTime = 0.3f;

  void Awake() override;
  void Update() override;

  // Addition: fresh movers at full level and requested volumes of 1, one per AudioVolumeType in order.
  void InitVolumes();
  // Loads the clip now, skipping the delay, unless one is loaded or the sound is stopping or paused.
  void Precache();
  bool IsClipLoaded() const { return static_cast<bool>(m_Clip); }
  // Loads the clip by name and starts it; ends the sound when there is none.
  void LoadClip();
  // The clip's length in seconds, 0 without a clip.
  float GetLength() const;
  // The source's loop flag.
  bool IsLoop() const;
  // 1 without a distance method or for an interface sound, else the method at this object's position.
  float CalcDistanceFactor() const;
  // Ends the sound: clears the parent element, forgets source and clip, destroys this object.
  void SelfDestroy();
  void SetParent(std::shared_ptr<AudioElement> element) { m_Parent = std::move(element); }
  // Binds the source on this object and forgets any clip.
  void Construct();
  void SetAudioName(std::string name) { m_AudioName = std::move(name); }
  // Writes the product of the four levels into the source's volume.
  void PassVolume();

  void SetVolumeInterpolationTime(float t, AudioVolumeType type);
  // Fades the factor toward m clamped to 0..1, and passes the volume at once.
  void SetVolume(float m, AudioVolumeType type);
  // A negative pitch counts as 0.
  void SetPitch(float m);
  void SetStopPauseInterpolationTime(float t);
  void SetMusic(bool b) { m_Music = b; }
  void SetGui(bool b) { m_NoDistance = b; }
  void SetLoop(bool b);
  void SetDelay(float d) { m_Delay = d; }
  void SetDistancePrm(float d);
  void SetDistanceMethod(AudioControllerDistanceMethod method);

  // Fades out and ends; at once when the level is already 0 or no clip is loaded.
  void Stop();
  // Nothing while stopping; fades (or, before the clip loads, jumps) to silence or back.
  void Pause(bool p);

  const std::string& audioName() const { return m_AudioName; }
  bool isMusic() const { return m_Music; }
  float delay() const { return m_Delay; }

 private:
  static const std::vector<AudioVolumeType>& EnumValues();
  AudioIntervalMover& MoverOf(AudioVolumeType type);

  std::shared_ptr<AudioElement> m_Parent;
  std::string m_AudioName;
  Engine::Handle<Engine::AudioSource> m_Source;
  Engine::Handle<Engine::AudioClip> m_Clip;
  float m_Delay = 0.0f;
  bool m_Stoping = false;
  bool m_Pausing = false;
  Support::Dictionary<AudioVolumeType, float> m_Volume;
  Support::Dictionary<AudioVolumeType, AudioIntervalMover> m_VolumeMovers;
  AudioIntervalMover m_PauseStopVolumeMover{100000, DefaultPauseTime, true};
  float m_DistancePrm = 12.0f;
  AudioControllerDistanceMethod m_DistanceMethod;
  bool m_NoDistance = false;
  bool m_Music = false;
};

}  // namespace Tamo::Services::Sound
