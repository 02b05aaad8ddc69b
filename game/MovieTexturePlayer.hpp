#pragma once
#include <string_view>

#include "engine/core/Behaviour.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Routine.hpp"

namespace Engine {
class AudioSource;
}

// A movie texture's player: at start it silences the movie's sound source (set, else its object's)
// and plays when playOnStart is set; playing only writes "-------- PLAY TEXTURE" to the console.
// Main thread only.
class MovieTexturePlayer : public Engine::Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "MovieTexturePlayer";

  bool playOnStart = true;
  Engine::Handle<Engine::AudioSource> audioSource;

  void Start() override;
  void Play();

  void VisitFields(Engine::FieldVisitor& v) override;

 private:
  Engine::Routine StartMovie();
};
