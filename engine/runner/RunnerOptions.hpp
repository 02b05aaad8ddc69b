#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace Engine {

class World;

// How RunWorld runs: the command-line options, and the code that prepares the World for its content.
struct RunnerOptions {
  std::optional<int32_t> frames;  // --frames N: quit cleanly at the end of frame N
  std::optional<float> fixedDt;   // --fixed-dt S: every frame advances S seconds instead of the real time
  std::optional<int32_t> seed;    // --seed N; without it the start time seeds the generator
  std::string content;            // --content DIR; empty: the "content" folder found above the program
  std::string data;               // --data DIR: the persistent data folder; empty: a per-user folder
  std::string trace;              // --trace FILE: writes the run's trace (see Trace) to the file
  bool offline = false;           // --offline: the internet is unreachable; every HTTP request fails at the next frame
  std::string input;              // --input FILE: a scripted input file (engine/input/InputScript.hpp)
  // Frames are paced in real time to targetFrameRate; tests switch this off.
  bool paced = true;
  // Registers the component types the content uses and the before-first-load hooks, before the
  // project settings are read; the demo components when empty.
  std::function<void(World&)> setup;

  // Reads "--frames N", "--fixed-dt S", "--seed N", "--content DIR", "--data DIR", "--trace FILE",
  // "--offline" and "--input FILE" (argv[0] is the program). On a bad argument returns false with the
  // reason in `error`.
  static bool Parse(int argc, const char* const* argv, RunnerOptions& options, std::string& error);
};

}  // namespace Engine
