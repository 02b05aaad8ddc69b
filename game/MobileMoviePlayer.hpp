#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.hpp"
#include "engine/core/Routine.hpp"
#include "engine/maths/Color.hpp"

// Plays a movie from the streaming assets full screen with the handheld movie player, at start when
// playOnStart is set. Main thread only.
class MobileMoviePlayer : public Engine::Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "MobileMoviePlayer";

  std::string movieFileName;
  Engine::Color backgroundColor = Engine::Color(0, 0, 0, 1);
  // The player's control mode (3: controls hidden) and scaling mode (3: fill the screen).
  int32_t controlMod = 3;
  int32_t scalingMod = 3;
  bool playOnStart = true;

  // Writes the movie's path to the console, then plays it when playOnStart is set.
  void Start() override;
  // Plays movieFileName; without a name writes "movieFileName is undefined" and plays nothing.
  void Play();

  void VisitFields(Engine::FieldVisitor& v) override;

 private:
  Engine::Routine StartMovie();
};
