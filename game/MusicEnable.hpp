#pragma once
#include <string_view>

#include "engine/core/Behaviour.hpp"
#include "engine/core/Handle.hpp"

// The stored music switch: the preference "MusicEnabled" (1 on, also when absent; 0 off) and the
// component that plays the intro music, enabled while music is on. Main thread only.
class MusicEnable : public Engine::Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "MusicEnable";
  static constexpr std::string_view kMusicEnabledKey = "MusicEnabled";

  // The last MusicEnable that started; one per engine context.
  static Engine::Handle<MusicEnable>& m_Instance();

  Engine::Handle<Engine::Behaviour> m_MusicIntro;

  static bool IsMusicEnabled();
  // Stores 1 or 0 (without saving the store) and enables or disables m_MusicIntro.
  void EnableMusic(bool value);

  // Becomes m_Instance, then writes the stored choice back: EnableMusic(IsMusicEnabled()).
  void Start() override;
  void VisitFields(Engine::FieldVisitor& v) override;
};
