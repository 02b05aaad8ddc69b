/*
 * Starts sounds by name and resolves names to clips, as two separate paths. CreateAudioElement
 * does not look the name up, so an unknown one still yields an element, while GetAudioClip
 * searches the table through GetObject and falls back to LoadObject.
 */
#include "External/Services/Sound/Runtime/SoundManager.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/scenes/Resources.hpp"

namespace Tamo::Services::Sound {

void SoundManager::VisitFields(Engine::FieldVisitor& v) {
  v.Field("m_NullSounds", m_NullSounds);
  v.Field("m_AudioResourceTemplate", m_AudioResourceTemplate);
  v.Field("m_AudioControllerTemplate", m_AudioControllerTemplate);
}

Engine::Object* SoundManager::LoadObject(const std::string& fileName) {
  // A table entry with neither a live clip nor a file name ends up here.
  if (fileName.empty()) return nullptr;
  auto* resource = Engine::Resources::Load<Engine::GameObject>("Audio/" + fileName);
  if (resource == nullptr) return nullptr;
  auto* source = resource->GetComponent<Engine::AudioSource>();
  return source ? source->clip.get() : nullptr;
}

std::shared_ptr<AudioElement> SoundManager::CreateAudioElement(
    const std::string& name, const Engine::Handle<Engine::Transform>& destinationTransform,
    std::span<const std::shared_ptr<Audio_Parameter>> parameters) {
  auto element = std::make_shared<AudioElement>();
  element->SetInitialParameters(name, destinationTransform, parameters);
  // Throws when the template has no controller, so the caller then gets no element.
  element->CreateAudioController(m_AudioControllerTemplate.get());
  return element;
}

Engine::AudioClip* SoundManager::GetAudioClip(const std::string& name) {
  return dynamic_cast<Engine::AudioClip*>(GetObject(name));
}

}  // namespace Tamo::Services::Sound
