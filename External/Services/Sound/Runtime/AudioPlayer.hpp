#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "External/Services/Sound/Runtime/AudioElement.hpp"
#include "External/Services/Sound/Runtime/Audio_Parameter.hpp"
#include "External/Services/Sound/Runtime/SoundType.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Transform.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "support/EnumTraits.hpp"

namespace Tamo::Services::Sound {

enum class AudioPlayerOrder : int32_t { Random = 0, Sequential = 1 };

// The random volume range of a player's sounds.
struct VolumeSub {
  static constexpr std::string_view typeNamespace = "Tamo.Services.Sound", typeName = "VolumeSub";
  float m_MinVolume = 1.0f;
  float m_MaxVolume = 1.0f;
  template <class Self, class V>
  static void VisitFields(Self& self, V& v) {
    v("m_MinVolume", self.m_MinVolume);
    v("m_MaxVolume", self.m_MaxVolume);
  }
};

// The random pitch range of a player's sounds.
struct PitchSub {
  static constexpr std::string_view typeNamespace = "Tamo.Services.Sound", typeName = "PitchSub";
  float m_MinPitch = 1.0f;
  float m_MaxPitch = 1.0f;
  template <class Self, class V>
  static void VisitFields(Self& self, V& v) {
    v("m_MinPitch", self.m_MinPitch);
    v("m_MaxPitch", self.m_MaxPitch);
  }
};

// The distance parameter of a player's sounds.
struct DistanceSub {
  static constexpr std::string_view typeNamespace = "Tamo.Services.Sound", typeName = "DistanceSub";
  float m_Distance = 12.0f;
  template <class Self, class V>
  static void VisitFields(Self& self, V& v) {
    v("m_Distance", self.m_Distance);
  }
};

// A stored family of sounds played through the sound service: one of several names (random or in
// sequence), random volume, pitch and delay, loop, interface and music flags, and optionally cutting
// the previous sound. Stored by value in editor data; the last element and the reused parameter list
// are not stored. Main thread only.
class AudioPlayer {
 public:
  static constexpr std::string_view typeNamespace = "Tamo.Services.Sound", typeName = "AudioPlayer";

  AudioPlayer() = default;
  explicit AudioPlayer(SoundType sound) { m_Audios.push_back(std::move(sound)); }
  template <class E>
    requires std::is_enum_v<E>
  explicit AudioPlayer(E value) {
    m_Audios.emplace_back(value);
  }
  virtual ~AudioPlayer() = default;
  AudioPlayer(const AudioPlayer&) = default;
  AudioPlayer& operator=(const AudioPlayer&) = default;

  // Chooses a sound (sequential: m_Index, then the next one modulo the count; random: a uniform
  // index) and plays it under the destination; null when there are no sounds.
  virtual std::shared_ptr<AudioElement> Play(const Engine::Handle<Engine::Transform>& destination);
  // Plays the named sound with this player's settings; with m_CutPrevAudio it first stops the last
  // sound and every controller on the destination's direct children.
  virtual std::shared_ptr<AudioElement> CreateAudioElement(const std::string& name,
                                                           const Engine::Handle<Engine::Transform>& destination);
  // Pauses or resumes the last sound while it plays.
  void Pause(bool value);
  int32_t GetCount() const { return static_cast<int32_t>(m_Audios.size()); }
  // The index last chosen, −1 before the first play.
  int32_t GetIndex() const { return m_LastIndex; }
  const DistanceSub& GetDistanceSub() const { return m_Distance; }

  void VisitFields(Engine::FieldVisitor& v);

  std::vector<SoundType> m_Audios;
  AudioPlayerOrder m_Order = AudioPlayerOrder::Random;
  VolumeSub m_Volume;
  PitchSub m_Pitch;
  DistanceSub m_Distance;
  float m_DelayMin = 0.0f;  // 0..5 in the editor
  float m_DelayMax = 0.0f;  // 0..5 in the editor
  bool m_Loop = false;
  bool m_Gui = false;
  bool m_Music = false;
  float m_StartPauseStopTime = 0.3f;  // 0..3 in the editor
  bool m_CutPrevAudio = false;

 private:
  int32_t m_LastIndex = -1;
  int32_t m_Index = 0;
  std::shared_ptr<AudioElement> m_AudioElement;
  std::vector<std::shared_ptr<Audio_Parameter>> m_AudioParameters;
};

}  // namespace Tamo::Services::Sound

template <>
struct Support::EnumTraits<Tamo::Services::Sound::AudioPlayerOrder> {
  using E = Tamo::Services::Sound::AudioPlayerOrder;
  static constexpr std::string_view fullName = "Tamo.Services.Sound.AudioPlayerOrder";
  static constexpr std::array<std::pair<E, std::string_view>, 2> members{
      {{E::Random, "Random"}, {E::Sequential, "Sequential"}}};
};
