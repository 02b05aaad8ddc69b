#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/FullScreenMovieControlMode.hpp"
#include "engine/animation/FullScreenMovieScalingMode.hpp"
#include "engine/maths/Color.hpp"

// The handheld platform's full-screen movie player. The headless engine plays nothing: each request
// is recorded for tests and a later front end, and the call returns at once.
namespace Engine::Handheld {

struct MovieRequest {
  std::string path;  // relative to the streaming-assets folder, or a URL
  Color backgroundColor;
  FullScreenMovieControlMode controlMode;
  FullScreenMovieScalingMode scalingMode;
  int32_t frame;  // the frame it was requested in
};

// Records the request; true.
bool PlayFullScreenMovie(std::string_view path, Color backgroundColor = Color::black,
                         FullScreenMovieControlMode controlMode = FullScreenMovieControlMode::Full,
                         FullScreenMovieScalingMode scalingMode = FullScreenMovieScalingMode::AspectFit);
// The current World's requests in call order.
const std::vector<MovieRequest>& movieRequests();

}  // namespace Engine::Handheld
