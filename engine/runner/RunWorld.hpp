#pragma once
#include "engine/runner/RunnerOptions.hpp"

namespace Engine {

// Runs a World as a program: builds the first scene, then steps frames paced in real time to
// targetFrameRate (60 when unset), with dt from the real clock or the fixed dt. The World does not step
// while paused. SIGINT requests a quit. Returns 0 when the World quit cleanly, 1 when it failed.
int RunWorld(const RunnerOptions& options);

// The program's main: parses the arguments (2 and a usage line on standard error when they are bad)
// and runs the demo scene, or the given setup.
int RunMain(int argc, const char* const* argv, std::function<void(World&)> setup = {});

}  // namespace Engine
