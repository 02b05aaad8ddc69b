#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/SystemLanguage.hpp"
#include "engine/runner/IsoMoment.hpp"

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
  // --dump-every N: the trace dumps the scenes every N frames; 0: once, at the end (Trace::kDumpEvery unset)
  std::optional<int32_t> dumpEvery;
  bool offline = false;           // --offline: the internet is unreachable; every HTTP request fails at the next frame
  std::string input;              // --input FILE: a scripted input file (engine/input/InputScript.hpp)
  struct ScreenSize {
    int32_t width;
    int32_t height;
  };
  std::optional<ScreenSize> screen;  // --screen WxH: the screen's pixels; without it 1280 × 720
  // --clock ISO-8601: pins the wall clock to the moment, which then moves only with the frames' time;
  // frames then advance by 1 / targetFrameRate unless --fixed-dt says otherwise, and without --seed the
  // moment seeds the generator, so two runs give the same trace.
  std::optional<IsoMoment> clock;
  std::optional<int32_t> poolThreads;        // --pool-threads N: the World's worker threads (1 to 64)
  std::optional<SystemLanguage> language;    // --language NAME: the device's language (English when unset)
  // --shots DIR: pictures of the screen (Drawing::WriteShot) go into DIR: one per `shot` step of the
  // input script at the end of its frame, and one named "end" at the end of the last frame.
  std::string shots;
  bool window = false;            // --window: a desktop window shows the screen and takes mouse and keys
  bool help = false;              // --help or -h: print the usage and run nothing
  // Frames are paced in real time to targetFrameRate; tests switch this off.
  bool paced = true;
  // The temporary cache folder; empty: a per-user one. Tests give a folder of their own.
  std::string cache;
  // Registers the component types the content uses and the before-first-load hooks, before the
  // project settings are read; the demo components when empty.
  std::function<void(World&)> setup;

  // Reads "--frames N", "--fixed-dt S", "--seed N", "--content DIR", "--data DIR", "--trace FILE",
  // "--dump-every N", "--input FILE", "--screen WxH", "--clock ISO-8601", "--pool-threads N", "--language NAME",
  // "--shots DIR", "--window", "--offline" and "--help" (argv[0] is the program). A value may not start with "--": that is the
  // next option, so the value is missing. On a bad argument returns false with the reason in `error`.
  static bool Parse(int argc, const char* const* argv, RunnerOptions& options, std::string& error);
  // "usage: PROGRAM [--frames N] ..." and a line per option.
  static std::string Usage(std::string_view program);
  // Parse for a program's main, before anything runs. Returns the exit code when the program must stop:
  // 0 after printing the usage to standard output for --help, 2 after printing the reason and the usage
  // to standard error for a bad command line; nothing when the program goes on.
  static std::optional<int32_t> ReadCommandLine(int argc, const char* const* argv, RunnerOptions& options);
};

}  // namespace Engine
