#include "engine/runner/RunnerOptions.hpp"

#include <cstdio>
#include <string_view>

#include "support/Parse.hpp"

namespace Engine {

namespace {

// The option's text field, or null for the numeric options.
std::string* TextOption(std::string_view name, RunnerOptions& options) {
  if (name == "--content") return &options.content;
  if (name == "--data") return &options.data;
  if (name == "--trace") return &options.trace;
  if (name == "--input") return &options.input;
  return nullptr;
}

bool ReadNumber(std::string_view name, std::string_view value, RunnerOptions& options) {
  int32_t number = 0;
  double seconds = 0;
  if (name == "--frames" && Support::TryParseInt32(value, number) && number > 0) {
    options.frames = number;
  } else if (name == "--seed" && Support::TryParseInt32(value, number)) {
    options.seed = number;
  } else if (name == "--fixed-dt" && Support::TryParseDouble(value, seconds) && seconds > 0 && seconds <= 1) {
    options.fixedDt = static_cast<float>(seconds);
  } else {
    return false;
  }
  return true;
}

}  // namespace

bool RunnerOptions::Parse(int argc, const char* const* argv, RunnerOptions& options, std::string& error) {
  for (int i = 1; i < argc; ++i) {
    std::string_view name = argv[i];
    if (name == "--offline") {
      options.offline = true;
      continue;
    }
    if (name == "--help" || name == "-h") {
      options.help = true;
      continue;
    }
    std::string* text = TextOption(name, options);
    if (!text && name != "--frames" && name != "--fixed-dt" && name != "--seed") {
      error = "unknown option " + std::string(name);
      return false;
    }
    if (i + 1 >= argc || std::string_view(argv[i + 1]).starts_with("--")) {
      error = std::string(name) + " needs a value";
      return false;
    }
    std::string_view value = argv[++i];
    if (text ? value.empty() : !ReadNumber(name, value, options)) {
      error = "bad value for " + std::string(name) + ": " + std::string(value);
      return false;
    }
    if (text) *text = value;
  }
  return true;
}

std::string RunnerOptions::Usage(std::string_view program) {
  std::string usage = "usage: ";
  usage += program.empty() ? "playhouse" : program;
  usage +=
      " [--frames N] [--fixed-dt SECONDS] [--seed N] [--content DIR] [--data DIR] [--trace FILE]"
      " [--input FILE] [--offline] [--help]\n"
      "  --frames N          quit cleanly at the end of frame N\n"
      "  --fixed-dt SECONDS  advance every frame by SECONDS (above 0, at most 1) instead of the real time\n"
      "  --seed N            seed the random generator with N instead of the start time\n"
      "  --content DIR       the content folder; by default the \"content\" folder found above the program\n"
      "  --data DIR          the persistent data folder; by default a per-user folder\n"
      "  --trace FILE        write the run's trace to FILE\n"
      "  --input FILE        play a scripted input file (see the README)\n"
      "  --offline           the internet is unreachable; every HTTP request fails at the next frame\n"
      "  --help, -h          print this and exit\n";
  return usage;
}

std::optional<int32_t> RunnerOptions::ReadCommandLine(int argc, const char* const* argv, RunnerOptions& options) {
  std::string program = argc > 0 && argv[0] ? argv[0] : "";
  std::string error;
  if (!Parse(argc, argv, options, error)) {
    std::fprintf(stderr, "%s\n%s", error.c_str(), Usage(program).c_str());
    return 2;
  }
  if (options.help) {
    std::fputs(Usage(program).c_str(), stdout);
    return 0;
  }
  return std::nullopt;
}

}  // namespace Engine
