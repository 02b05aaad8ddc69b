#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace Engine {

class World;

// How RunWorld runs: the command-line options, and the code that builds the first scene.
struct RunnerOptions {
  std::optional<int32_t> frames;  // --frames N: quit cleanly at the end of frame N
  std::optional<float> fixedDt;   // --fixed-dt S: every frame advances S seconds instead of the real time
  std::optional<int32_t> seed;    // --seed N; without it the start time seeds the generator
  std::function<void(World&)> setup;  // builds the first scene; the demo scene when empty

  // Reads "--frames N", "--fixed-dt S" and "--seed N" (argv[0] is the program). On a bad argument
  // returns false with the reason in `error`.
  static bool Parse(int argc, const char* const* argv, RunnerOptions& options, std::string& error);
};

}  // namespace Engine
