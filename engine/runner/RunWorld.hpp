#pragma once
#include <functional>

#include "engine/runner/RunnerOptions.hpp"

namespace Engine {

// Runs the content as a program. Finds the content folder and makes the data and cache folders
// (RunnerFolders), creates the World with them, the options' screen, pool threads and language and the
// local SDK ports (the internet unreachable with --offline), pins the wall clock for --clock,
// registers every engine module's components (RegisterEngineComponents), starts the trace when asked,
// runs the setup (the demo components' registration when there is none), reads the project settings,
// runs the before-first-load hooks and loads the first scene of the build list. Then steps frames,
// paced in real time to targetFrameRate (60 when unset), with dt from the real clock, the fixed dt, or
// one frame of that rate on a pinned clock. The World does not step while paused, and a quit asked
// while paused is carried out at once; SIGINT requests a quit. Returns 0 when the World quit cleanly,
// 1 when the run failed: a missing
// content folder, settings without scenes, a boot scene that does not load, a throwing setup, an
// unwritable trace; 2 when the input file (--input) is bad, with "input FILE:LINE: reason" on
// standard error before any frame. The other reasons are on the console.
int RunWorld(const RunnerOptions& options);

// The program's main: parses the arguments (2 and a usage line on standard error when they are bad)
// and runs the content, with the given setup.
int RunMain(int argc, const char* const* argv, std::function<void(World&)> setup = {});

}  // namespace Engine
