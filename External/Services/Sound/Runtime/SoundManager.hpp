#pragma once
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "External/Services/Sound/Runtime/AudioElement.hpp"
#include "External/Services/Sound/Runtime/Audio_Parameter.hpp"
#include "External/Services/Sound/Runtime/CategoryManagerBase.hpp"
#include "External/Services/Sound/Runtime/CustomSound.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Transform.hpp"

namespace Tamo::Services::Sound {

// The shell's sound service: plays named sounds under a caller's transform, each as a copy of the
// controller template, and hands out an AudioElement per sound. Clips come from the table
// m_NullSounds, else from the resource template "Audio/" + file name (its AudioSource's clip).
// Reached through SoundManager::Instance(). Main thread only.
class SoundManager : public CategoryManagerBase<SoundManager, CustomSound> {
 public:
  static constexpr std::string_view typeNamespace = "Tamo.Services.Sound", typeName = "SoundManager";

  std::vector<CustomSound> m_NullSounds;
  Engine::Handle<Engine::GameObject> m_AudioResourceTemplate;
  Engine::Handle<Engine::GameObject> m_AudioControllerTemplate;

  void VisitFields(Engine::FieldVisitor& v) override;

  // The clip of the resource template "Audio/" + fileName; null for an empty name, a missing
  // template or one without an AudioSource.
  Engine::Object* LoadObject(const std::string& fileName) override;
  // Plays the named sound under the transform with the parameters (empty ones skipped). The clip
  // loads on the controller's first frame after its delay; an unknown sound ends silently there.
  virtual std::shared_ptr<AudioElement> CreateAudioElement(
      const std::string& name, const Engine::Handle<Engine::Transform>& destinationTransform,
      std::span<const std::shared_ptr<Audio_Parameter>> parameters = {});
  // The object GetObject finds for the name, as a clip; null when it is none.
  Engine::AudioClip* GetAudioClip(const std::string& name);
  Engine::GameObject* GetAudioResourceTemplate() const { return m_AudioResourceTemplate.get(); }
};

}  // namespace Tamo::Services::Sound
