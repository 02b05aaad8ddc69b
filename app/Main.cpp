#include <cstdio>
#include <string>
#include <vector>

#include "app/ProgramSetup.hpp"
#include "app/SelfCheck.hpp"
#include "app/ShellTour.hpp"
#include "engine/runner/RunWorld.hpp"
#include "engine/runner/RunnerOptions.hpp"

// The program prints the utility layer's self-check and runs the game from its boot scene. Without
// arguments it plays the shell tour (ShellTourCommandLine) and names the data folder it leaves. The
// command line is read first, so that --help and a bad option stop the program before anything runs.
int main(int argc, char** argv) {
  std::vector<std::string> words(argv, argv + argc);
  if (argc == 1) {
    std::string error;
    auto tour = PlayHouse::ShellTourCommandLine(words.front(), error);
    if (!tour) {
      std::fprintf(stderr, "%s\n", error.c_str());
      return 1;
    }
    words = *tour;
    std::printf("The shell tour, its data in %s (a later run: --data %s)\n", words.back().c_str(),
                words.back().c_str());
  }
  std::vector<const char*> args;
  for (const std::string& word : words) args.push_back(word.c_str());
  Engine::RunnerOptions options;
  if (auto exitCode = Engine::RunnerOptions::ReadCommandLine(static_cast<int>(args.size()), args.data(), options))
    return *exitCode;
  PlayHouse::PrintSelfCheck();
  options.setup = PlayHouse::SetUpProgram;
  return Engine::RunWorld(options);
}
