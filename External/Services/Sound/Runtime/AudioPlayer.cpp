/*
 * Picks a sound name, turns the stored settings into a fresh parameter list and has the sound
 * manager start it. Play chooses the index and passes the name to CreateAudioElement, which can
 * also be called directly with any name and then leaves the sequence untouched. The last element
 * is kept for Pause and for cutting it off at the next play.
 */
#include "External/Services/Sound/Runtime/AudioPlayer.hpp"

#include "External/Services/Sound/Runtime/AudioController.hpp"
#include "External/Services/Sound/Runtime/SoundManager.hpp"
#include "External/Services/Utils/Runtime/Misc.hpp"
#include "engine/random/Random.hpp"

namespace Tamo::Services::Sound {

std::shared_ptr<AudioElement> AudioPlayer::Play(const Engine::Handle<Engine::Transform>& destination) {
  const int32_t count = GetCount();
  if (count == 0) return nullptr;
  int32_t index = 0;
  if (m_Order == AudioPlayerOrder::Sequential) {
    // Wraps stored values outside the list, negative ones too: with 3 sounds, -1 becomes 2 and 5
    // becomes 2.
    index = ((m_Index % count) + count) % count;
    m_LastIndex = index;
    m_Index = (index + 1) % count;
  } else {
    index = Engine::Random::Range(0, count);
    m_LastIndex = index;
  }
  return CreateAudioElement(m_Audios[static_cast<size_t>(index)].GetValue(), destination);
}

std::shared_ptr<AudioElement> AudioPlayer::CreateAudioElement(const std::string& name,
                                                              const Engine::Handle<Engine::Transform>& destination) {
  m_AudioParameters.clear();
  // Volume, pitch and delay are drawn once per play, so a looping sound keeps the values it
  // started with.
  m_AudioParameters.push_back(std::make_shared<Audio_Volume>(
      Engine::Random::Range(m_Volume.m_MinVolume, m_Volume.m_MaxVolume), AudioVolumeType::Clip));
  m_AudioParameters.push_back(std::make_shared<Audio_Pitch>(Engine::Random::Range(m_Pitch.m_MinPitch, m_Pitch.m_MaxPitch)));
  m_AudioParameters.push_back(std::make_shared<Audio_DistancePrm>(m_Distance.m_Distance));
  if (m_Loop) m_AudioParameters.push_back(std::make_shared<Audio_Loop>());
  if (m_Gui) m_AudioParameters.push_back(std::make_shared<Audio_Gui>());
  m_AudioParameters.push_back(std::make_shared<Audio_Delay>(Engine::Random::Range(m_DelayMin, m_DelayMax)));
  // Only looping sounds get the stored fade time; for others no such parameter is passed.
  if (m_Loop) m_AudioParameters.push_back(std::make_shared<Audio_PauseStopTime>(m_StartPauseStopTime));
  if (m_Music) m_AudioParameters.push_back(std::make_shared<Audio_Music>());

  // Runs before the new sound is created, so the new controller is not yet among the children
  // being stopped.
  if (m_CutPrevAudio) {
    if (m_AudioElement) m_AudioElement->Stop();
    if (destination) {
      for (Engine::Transform* child : Misc::GetChildTransforms(destination).value_or(std::vector<Engine::Transform*>{}))
        Misc::Run<AudioController>(child, [](AudioController& controller) { controller.Stop(); });
    }
  }
  // The manager receives a view of this local copy, so a nested play that clears m_AudioParameters
  // cannot invalidate it.
  const std::vector<std::shared_ptr<Audio_Parameter>> parameters = m_AudioParameters;
  m_AudioElement = SoundManager::Instance()->CreateAudioElement(name, destination, parameters);
  return m_AudioElement;
}

void AudioPlayer::Pause(bool value) {
  if (m_AudioElement) m_AudioElement->Pause(value);
}

void AudioPlayer::VisitFields(Engine::FieldVisitor& v) {
  v.Field("m_Audios", m_Audios);
  v.Field("m_Order", m_Order);
  v.Field("m_Volume", m_Volume);
  v.Field("m_Pitch", m_Pitch);
  v.Field("m_Distance", m_Distance);
  v.Field("m_DelayMin", m_DelayMin);
  v.Field("m_DelayMax", m_DelayMax);
  v.Field("m_Loop", m_Loop);
  v.Field("m_Gui", m_Gui);
  v.Field("m_Music", m_Music);
  v.Field("m_StartPauseStopTime", m_StartPauseStopTime);
  v.Field("m_CutPrevAudio", m_CutPrevAudio);
  // Both positions are stored too, so a sequential player continues from where it was saved.
  v.Field("m_LastIndex", m_LastIndex);
  v.Field("m_Index", m_Index);
}

}  // namespace Tamo::Services::Sound
