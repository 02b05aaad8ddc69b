/*
 * Shared fixture for sound tests that need no asset files. Clip puts a coded clip into the
 * resource provider, AudioResource wraps a clip in a template under the "Audio/" prefix, and
 * Manager builds a scene holding one SoundManager wired to a fresh controller template. Entry
 * makes the table rows passed to Manager, while SourceOf and ClipOf read back what an AudioElement
 * ended up playing on. Clips and resources are registered by name, so a test has to add them
 * before it triggers a lookup.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "External/Services/Sound/Runtime/AudioController.hpp"
#include "External/Services/Sound/Runtime/RegisterSound.hpp"
#include "External/Services/Sound/Runtime/SoundManager.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/scenes/AssetStore.hpp"
#include "engine/scenes/Resources.hpp"
#include "engine/testing/SceneBuilder.hpp"
#include "engine/testing/WorldTest.hpp"

namespace SoundTesting {

using namespace Tamo::Services::Sound;

// A sound service with a controller template, clips made in code and resource templates under "Audio/".
class SoundTest : public Engine::Testing::WorldTest {
 protected:
  void RegisterComponents(Engine::ComponentRegistry& registry) override { RegisterSoundComponents(registry); }

  // The last argument is the length in samples, cut to a whole number: 0.5 s at 44100 gives 22050.
  // The returned pointer is raw and does not keep the clip alive, so it relies on the clip having
  // been handed to the provider first.
  Engine::AudioClip* Clip(const std::string& name, float length) {
    auto clip = std::make_shared<Engine::AudioClip>(name, length, 44100, 1, static_cast<int32_t>(length * 44100));
    Engine::Resources::provider().AddAsset("Clips/" + name, clip);
    return clip.get();
  }
  // The resource "Audio/" + path: a template whose source holds the clip (none for a null clip).
  void AudioResource(const std::string& path, Engine::AudioClip* clip) {
    auto* root = Engine::GameObject::Create(path, Engine::Resources::provider().templateParent());
    if (clip != nullptr) {
      auto* source = root->AddComponent<Engine::AudioSource>();
      source->playOnAwake = false;
      source->clip = clip;
    }
    Engine::Resources::provider().AddTemplate("Audio/" + path, root);
  }
  // The source sits beside the controller on the same object, and its playOnAwake is off so that a
  // copy starts silent until it is told to play.
  Engine::GameObject* ControllerTemplate() {
    auto* root = Engine::GameObject::Create("AudioController", Engine::Resources::provider().templateParent());
    root->AddComponent<Engine::AudioSource>()->playOnAwake = false;
    root->AddComponent<AudioController>();
    return root;
  }
  SoundManager* Manager(std::vector<CustomSound> table = {}) {
    Engine::GameObject* controllerTemplate = ControllerTemplate();
    Engine::Testing::SceneBuilder b;
    // Both fields are filled in the Add callback, so the manager has its table and template by the
    // time Build hands it back.
    b.Object("SoundManager").Add<SoundManager>([&](SoundManager& m) {
      m.m_NullSounds = table;
      m.m_AudioControllerTemplate = controllerTemplate;
    });
    return b.Build().front()->GetComponent<SoundManager>();
  }
  static CustomSound Entry(std::string name, Engine::AudioClip* clip, std::string fileName = {}) {
    CustomSound sound;
    sound.m_SoundEnum = std::move(name);
    sound.m_AudioClip = clip;
    sound.m_FileName = std::move(fileName);
    return sound;
  }
  // Null when the element has no audio, so callers must check before they use the source.
  static Engine::AudioSource* SourceOf(const AudioElement& element) {
    return element.audio() ? element.audio()->GetComponent<Engine::AudioSource>() : nullptr;
  }
  // An empty string stands for three cases alike: no audio, no source or no clip on the source.
  static std::string ClipOf(const AudioElement& element) {
    Engine::AudioSource* source = SourceOf(element);
    return source && source->clip ? source->clip->name() : "";
  }
};

}  // namespace SoundTesting
