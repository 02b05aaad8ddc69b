#include <vector>

#include "app/ProgramSetup.hpp"
#include "app/SelfCheck.hpp"
#include "engine/runner/RunWorld.hpp"
#include "engine/runner/RunnerOptions.hpp"

// The program prints the utility layer's self-check and runs the game from its boot scene (150 frames
// unless told otherwise). The command line is read
// first, so that --help and a bad option stop the program before anything runs.
int main(int argc, char** argv) {
  std::vector<const char*> args(argv, argv + argc);
  if (argc == 1) args.insert(args.end(), {"--frames", "150"});
  Engine::RunnerOptions options;
  if (auto exitCode = Engine::RunnerOptions::ReadCommandLine(static_cast<int>(args.size()), args.data(), options))
    return *exitCode;
  PlayHouse::PrintSelfCheck();
  options.setup = PlayHouse::SetUpProgram;
  return Engine::RunWorld(options);
}
