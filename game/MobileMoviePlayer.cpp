/*
 * Start runs a routine that logs the movie's path and then may call Play, which can also be called
 * directly.
 */
#include "game/MobileMoviePlayer.hpp"

#include "engine/animation/Handheld.hpp"
#include "engine/console/Console.hpp"
#include "engine/core/Application.hpp"
#include "engine/data/FieldVisitor.hpp"

void MobileMoviePlayer::Start() { StartRoutine(StartMovie()); }

Engine::Routine MobileMoviePlayer::StartMovie() {
  // Logged whatever playOnStart says; the joined path is for the console only, as Play hands over
  // the bare movieFileName.
  Engine::Console::Log(Engine::Application::streamingAssetsPath() + "/" + movieFileName);
  if (playOnStart) Play();
  // The yield makes this function a coroutine, which StartRoutine needs.
  co_yield nullptr;
}

void MobileMoviePlayer::Play() {
  if (movieFileName.empty()) {
    Engine::Console::Log("movieFileName is undefined");
    return;
  }
  Engine::Handheld::PlayFullScreenMovie(movieFileName, backgroundColor,
                                        static_cast<Engine::FullScreenMovieControlMode>(controlMod),
                                        static_cast<Engine::FullScreenMovieScalingMode>(scalingMod));
}

void MobileMoviePlayer::VisitFields(Engine::FieldVisitor& v) {
  v("movieFileName", movieFileName);
  v("backgroundColor", backgroundColor);
  v("controlMod", controlMod);
  v("scalingMod", scalingMod);
  v("playOnStart", playOnStart);
}
