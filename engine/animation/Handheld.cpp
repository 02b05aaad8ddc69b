/*
 * Appends each movie request to a PerEngine list, with its own copy of the path and the current
 * frame count, and hands that list out by reference; nothing here removes entries.
 */
#include "engine/animation/Handheld.hpp"

#include "engine/context/PerEngine.hpp"
#include "engine/core/Time.hpp"

namespace Engine::Handheld {

namespace {

std::vector<MovieRequest>& Requests() {
  static PerEngine<std::vector<MovieRequest>> requests;
  return *requests;
}

}  // namespace

bool PlayFullScreenMovie(std::string_view path, Color backgroundColor, FullScreenMovieControlMode controlMode,
                         FullScreenMovieScalingMode scalingMode) {
  Requests().push_back({std::string(path), backgroundColor, controlMode, scalingMode, Time::frameCount()});
  return true;
}

const std::vector<MovieRequest>& movieRequests() { return Requests(); }

}  // namespace Engine::Handheld
