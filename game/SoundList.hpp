#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/core/Handle.hpp"

// The sounds of one expression of a character, given out in turn: A, B, C, A, B, ... Main thread only.
struct SoundList {
  static constexpr std::string_view typeNamespace = "", typeName = "SoundList";

  std::vector<Engine::Handle<Engine::AudioClip>> m_Sounds;
  // The place of the next clip.
  int32_t index = 0;

  // The next clip in turn; null without clips (an entry whose clip is gone gives null in its turn).
  Engine::AudioClip* GetSound();

  template <class Self, class V>
  static void VisitFields(Self& self, V& v) {
    v("m_Sounds", self.m_Sounds);
    v("index", self.index);
  }
};
