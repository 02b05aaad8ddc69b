/*
 * Stores a sound's settings until its controller exists, then forwards them and all later commands
 * to it. SetInitialParameters has to run before CreateAudioController, which reads the stored
 * destination, name and parameters. The controller is held by handle and looked up again on every
 * command, so commands become no-ops once it is gone. SelfDestroy drops the stored state, but the
 * element still reports itself as finished.
 */
#include "External/Services/Sound/Runtime/AudioElement.hpp"

#include "External/Services/Sound/Runtime/AudioController.hpp"
#include "engine/scenes/Instantiate.hpp"
#include "support/Exceptions.hpp"

namespace Tamo::Services::Sound {

void AudioElement::SetInitialParameters(std::string audioName, Engine::Handle<Engine::Transform> destinationTransform,
                                        std::span<const std::shared_ptr<Audio_Parameter>> parameters) {
  m_DestinationTransform = std::move(destinationTransform);
  m_AudioName = std::move(audioName);
  if (!m_Parameters) m_Parameters.emplace();
  for (const auto& p : parameters)
    if (p) m_Parameters->push_back(p);
}

void AudioElement::CreateAudioController(Engine::GameObject* audioControllerTemplate) {
  Engine::GameObject* copy = Engine::Instantiate(audioControllerTemplate, m_DestinationTransform.get(), false);
  copy->set_name("Audio_" + m_AudioName);
  auto* controller = copy->GetComponent<AudioController>();
  if (controller == nullptr) {
    Engine::Object::Destroy(copy);
    throw Support::NullReferenceException();
  }
  // Set before the parameters are passed, because PassParameter reads m_Audio and would drop each
  // one while it is empty.
  m_Audio = controller;
  controller->InitVolumes();
  // shared_from_this needs this element to be owned by a shared_ptr already; otherwise it throws
  // std::bad_weak_ptr.
  controller->SetParent(shared_from_this());
  controller->SetAudioName(m_AudioName);
  controller->Construct();
  if (m_Parameters) {
    // Loops over a copy, so a SetParameter or SelfDestroy call made while passing cannot
    // invalidate the iteration.
    const std::vector<std::shared_ptr<Audio_Parameter>> parameters = *m_Parameters;
    for (const auto& p : parameters) PassParameter(p);
  }
  // Set last, so a creation that threw never counts as finished.
  m_WasCreated = true;
}

void AudioElement::SetParameter(const std::shared_ptr<Audio_Parameter>& p) {
  if (!p || !m_Parameters) return;
  // Appends without replacing an earlier parameter of the same kind, so GetParameters returns
  // both, oldest first.
  m_Parameters->push_back(p);
  if (m_Audio) PassParameter(p);
}

void AudioElement::PassParameter(const std::shared_ptr<Audio_Parameter>& p) {
  AudioController* audio = m_Audio.get();
  if (!p || audio == nullptr) return;
  // The kinds are final classes, so at most one branch matches. Switches travel as floats: the 1.0
  // that Audio_Loop starts with turns looping on, while exactly 0.5 turns it off.
  if (std::dynamic_pointer_cast<Audio_Pitch>(p)) {
    audio->SetPitch(p->Value);
  } else if (auto volume = std::dynamic_pointer_cast<Audio_Volume>(p)) {
    audio->SetVolume(p->Value, volume->VolumeType);
  } else if (std::dynamic_pointer_cast<Audio_PauseStopTime>(p)) {
    audio->SetStopPauseInterpolationTime(p->Value);
  } else if (auto volumeTime = std::dynamic_pointer_cast<Audio_VolumeTime>(p)) {
    audio->SetVolumeInterpolationTime(p->Value, volumeTime->VolumeType);
  } else if (std::dynamic_pointer_cast<Audio_Loop>(p)) {
    audio->SetLoop(p->Value > 0.5f);
  } else if (std::dynamic_pointer_cast<Audio_Delay>(p)) {
    audio->SetDelay(p->Value);
  } else if (std::dynamic_pointer_cast<Audio_Gui>(p)) {
    audio->SetGui(p->Value > 0.5f);
  } else if (std::dynamic_pointer_cast<Audio_Music>(p)) {
    audio->SetMusic(p->Value > 0.5f);
  } else if (std::dynamic_pointer_cast<Audio_DistancePrm>(p)) {
    audio->SetDistancePrm(p->Value);
  } else if (auto method = std::dynamic_pointer_cast<Audio_DistanceMethod>(p)) {
    audio->SetDistanceMethod(method->m_Method);
  }
}

void AudioElement::Stop() {
  if (AudioController* audio = m_Audio.get()) audio->Stop();
}

void AudioElement::Pause(bool p) {
  if (AudioController* audio = m_Audio.get()) audio->Pause(p);
}

// m_WasCreated tells a sound that has ended from one that was never started, since neither has a
// live controller.
bool AudioElement::IsFinished() const { return m_WasCreated && !m_Audio.alive(); }

Engine::Handle<AudioController> AudioElement::PrecacheController() {
  if (AudioController* audio = m_Audio.get()) audio->Precache();
  return m_Audio;
}

void AudioElement::SelfDestroy() {
  m_Audio = nullptr;
  m_DestinationTransform = nullptr;
  m_AudioName.clear();
  // Removes the list itself instead of emptying it, which is what makes later SetParameter calls
  // return early.
  m_Parameters.reset();
}

}  // namespace Tamo::Services::Sound
