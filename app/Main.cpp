#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/PlaySession.hpp"
#include "app/ProgramSetup.hpp"
#include "app/SelfCheck.hpp"
#include "app/SessionReport.hpp"
#include "app/ShellTour.hpp"
#include "engine/runner/RunWorld.hpp"
#include "engine/runner/RunnerOptions.hpp"

namespace {

// The command line of a run the program makes itself, printing where its data stays; None after
// printing why it cannot be made.
using CommandLine = std::optional<std::vector<std::string>>;
CommandLine Announced(CommandLine words, const std::string& error, const char* what) {
  if (!words) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return words;
  }
  std::printf("%s, its data in %s (a later run: --data %s)\n", what, words->back().c_str(), words->back().c_str());
  return words;
}

}  // namespace

// The program prints the utility layer's self-check and runs the game from its boot scene. Without
// arguments, or with --session first, it plays the session (PlaySessionCommandLine), reports it
// (SessionReport) and succeeds only when the script's end ran without a console error; with --tour
// first it plays the shell tour (ShellTourCommandLine). Options after either are added to its command
// line; the session also takes --paced, which paces its frames in real time. The command line is read
// first, so that --help and a bad option stop the program before anything runs.
int main(int argc, char** argv) {
  std::vector<std::string> words(argv, argv + argc);
  const bool session = argc == 1 || words[1] == "--session";
  const bool tour = argc > 1 && words[1] == "--tour";
  bool paced = !session;
  std::string error;
  if (session || tour) {
    CommandLine line = session ? Announced(PlayHouse::PlaySessionCommandLine(words.front(), error), error,
                                           "The play session")
                               : Announced(PlayHouse::ShellTourCommandLine(words.front(), error), error, "The shell tour");
    if (!line) return 1;
    for (size_t i = 2; i < words.size(); ++i)
      if (session && words[i] == "--paced")
        paced = true;
      else
        line->push_back(words[i]);
    words = *line;
  }
  std::vector<const char*> args;
  for (const std::string& word : words) args.push_back(word.c_str());
  Engine::RunnerOptions options;
  if (auto exitCode = Engine::RunnerOptions::ReadCommandLine(static_cast<int>(args.size()), args.data(), options))
    return *exitCode;
  PlayHouse::PrintSelfCheck();
  options.paced = paced;
  if (!session) {
    options.setup = PlayHouse::SetUpProgram;
    return Engine::RunWorld(options);
  }
  std::shared_ptr<PlayHouse::SessionReport> report;
  options.setup = [&report](Engine::World& world) { PlayHouse::SetUpSession(world, report); };
  const int exitCode = Engine::RunWorld(options);
  if (exitCode != 0) return exitCode;
  return report && report->succeeded() ? 0 : 1;
}
