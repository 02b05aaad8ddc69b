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
// one frame of that rate on a pinned clock. The input file (--input, InputScript) is read after the
// setup, which may register steps, and plays from the first frame, its steps printed to standard
// output as they start. The World does not step while paused, and a quit asked while paused is
// carried out at once; SIGINT requests a quit. Returns 0 when the World quit cleanly, 1 when the run
// failed: a missing content folder, settings without scenes, a boot scene that does not load, a
// throwing setup, an unwritable trace, or a script step that failed or timed out ("input FILE:LINE:
// reason" on standard error); 2 when the input file is bad, with "input FILE:LINE: reason" on
// standard error before any frame. The other reasons are on the console.
// With --shots, the shot "end" is taken at the end of the last frame (before the quit's teardown);
// with --window, the Window opens before the World (a window that cannot open fails the run), gives
// its input (then the script's) and shows CaptureScreen after every frame.
int RunWorld(const RunnerOptions& options);

// The program's main: parses the arguments (2 and a usage line on standard error when they are bad)
// and runs the content, with the given setup.
int RunMain(int argc, const char* const* argv, std::function<void(World&)> setup = {});

}  // namespace Engine
