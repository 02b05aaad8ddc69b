/*
 * Turns the argument list into RunnerOptions, or into a message and an exit code. ReadCommandLine
 * calls Parse, which walks the arguments from left to right, sets the plain flags itself and hands
 * each name with its value to ReadValue for conversion, range check and storage. A repeated option
 * overwrites the earlier one. After a failure the options keep whatever was stored before the bad
 * argument, so they are not to be used then. The usage text is written by hand and has to follow
 * every change to names, ranges or defaults.
 */
#include "engine/runner/RunnerOptions.hpp"

#include <cstdio>
#include <string_view>

#include "support/EnumTraits.hpp"
#include "support/Parse.hpp"

namespace Engine {

namespace {

// Parse consults this list before ReadValue: a name missing here is reported as unknown even if
// ReadValue handles it, and a name listed here without a branch there ends as a bad value.
constexpr std::string_view kValueOptions[] = {"--frames", "--fixed-dt",     "--seed",    "--content",
                                              "--data",   "--trace",        "--input",   "--screen",
                                              "--clock",  "--pool-threads", "--language", "--shots",
                                              "--dump-every"};

// Both limits are repeated as plain numbers in the usage text, so change them together.
constexpr int32_t kMaxScreenSide = 16384;
constexpr int32_t kMaxPoolThreads = 64;

bool TakesValue(std::string_view name) {
  for (std::string_view option : kValueOptions)
    if (name == option) return true;
  return false;
}

// The option's text field, or null for the other options.
std::string* TextOption(std::string_view name, RunnerOptions& options) {
  if (name == "--content") return &options.content;
  if (name == "--data") return &options.data;
  if (name == "--trace") return &options.trace;
  if (name == "--input") return &options.input;
  if (name == "--shots") return &options.shots;
  return nullptr;
}

// "1920x1080": both sides 1 to kMaxScreenSide.
std::optional<RunnerOptions::ScreenSize> ReadScreen(std::string_view value) {
  size_t x = value.find('x');
  int32_t width = 0, height = 0;
  // The npos test has to come first: npos + 1 wraps to 0, so "800" without an x would otherwise be
  // read as 800 by 800.
  if (x == std::string_view::npos || !Support::TryParseInt32(value.substr(0, x), width) ||
      !Support::TryParseInt32(value.substr(x + 1), height))
    return std::nullopt;
  if (width < 1 || height < 1 || width > kMaxScreenSide || height > kMaxScreenSide) return std::nullopt;
  return RunnerOptions::ScreenSize{width, height};
}

// A language by its name only ("German"), not by its number.
std::optional<SystemLanguage> ReadLanguage(std::string_view value) {
  // The match is exact and case-sensitive, so "german" does not find German.
  for (const auto& [language, name] : Support::EnumTraits<SystemLanguage>::members)
    if (name == value) return language;
  return std::nullopt;
}

// Stores the value of an option that takes one; false when the value is bad.
bool ReadValue(std::string_view name, std::string_view value, RunnerOptions& options) {
  if (std::string* text = TextOption(name, options)) {
    // An empty content or data field means the default folder, so an explicit empty value is
    // refused rather than taken for an absent option.
    if (value.empty()) return false;
    *text = value;
    return true;
  }
  int32_t number = 0;
  double seconds = 0;
  // Each numeric branch tests name and value together, so a bad number falls through to the final
  // else. "--frames 0" parses but is not above 0, matches no other name and returns false.
  if (name == "--frames" && Support::TryParseInt32(value, number) && number > 0) {
    options.frames = number;
  } else if (name == "--dump-every" && Support::TryParseInt32(value, number) && number >= 0) {
    options.dumpEvery = number;
  } else if (name == "--seed" && Support::TryParseInt32(value, number)) {
    options.seed = number;
  } else if (name == "--fixed-dt" && Support::TryParseDouble(value, seconds) && seconds > 0 && seconds <= 1) {
    // The range was tested on the double; NaN fails those comparisons and cannot get here.
    options.fixedDt = static_cast<float>(seconds);
  } else if (name == "--pool-threads" && Support::TryParseInt32(value, number) && number >= 1 &&
             number <= kMaxPoolThreads) {
    options.poolThreads = number;
  } else if (name == "--screen") {
    // The result is stored even when it is empty, so a bad value also clears a size set by an
    // earlier --screen. The clock and language branches work the same way.
    options.screen = ReadScreen(value);
    return options.screen.has_value();
  } else if (name == "--clock") {
    options.clock = IsoMoment::Parse(value);
    return options.clock.has_value();
  } else if (name == "--language") {
    options.language = ReadLanguage(value);
    return options.language.has_value();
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
    if (name == "--window") {
      options.window = true;
      continue;
    }
    // Parsing goes on after the help flag, so a bad argument further along still fails: "--help
    // --bogus" ends with exit code 2, not 0.
    if (name == "--help" || name == "-h") {
      options.help = true;
      continue;
    }
    // Tested before the value is looked for, so an unknown name in last place is called unknown,
    // not short of a value.
    if (!TakesValue(name)) {
      error = "unknown option " + std::string(name);
      return false;
    }
    // Only a double dash marks the next option, so "--seed -5" passes "-5" on as the value, while
    // "--seed --frames" reports that --seed needs one.
    if (i + 1 >= argc || std::string_view(argv[i + 1]).starts_with("--")) {
      error = std::string(name) + " needs a value";
      return false;
    }
    // Steps past the value, so the loop does not read it as an option name next.
    std::string_view value = argv[++i];
    if (!ReadValue(name, value, options)) {
      error = "bad value for " + std::string(name) + ": " + std::string(value);
      return false;
    }
  }
  return true;
}

std::string RunnerOptions::Usage(std::string_view program) {
  std::string usage = "usage: ";
  usage += program.empty() ? "playhouse" : program;
  usage +=
      " [--frames N] [--fixed-dt SECONDS] [--seed N] [--content DIR] [--data DIR] [--trace FILE]"
      " [--dump-every N] [--input FILE] [--screen WxH] [--clock ISO-8601] [--pool-threads N] [--language NAME]"
      " [--shots DIR] [--window] [--offline] [--help]\n"
      "  --frames N          quit cleanly at the end of frame N\n"
      "  --fixed-dt SECONDS  advance every frame by SECONDS (above 0, at most 1) instead of the real time\n"
      "  --seed N            seed the random generator with N instead of the start time\n"
      "  --content DIR       the content folder; by default the \"content\" folder found above the program\n"
      "  --data DIR          the persistent data folder; by default a per-user folder\n"
      "  --trace FILE        write the run's trace to FILE\n"
      "  --dump-every N      dump the scenes into the trace every N frames (50 by default; 0: once, at the end)\n"
      "  --input FILE        play a scripted input file (see the README)\n"
      "  --screen WxH        the screen's size in pixels (each side 1 to 16384) instead of 1280x720\n"
      "  --clock ISO-8601    pin the wall clock to a moment (2026-12-24T10:00:00Z, or with +HH:MM) that moves\n"
      "                      only with the frames, which then advance by 1/target frame rate (60 when unset)\n"
      "                      unless --fixed-dt is given; without --seed the moment seeds the generator\n"
      "  --pool-threads N    the number of worker threads (1 to 64) instead of half the machine's, within 2 to 4\n"
      "  --language NAME     the device's language by name (English, German, ...) instead of English\n"
      "  --shots DIR         write session shots as numbered PNG files into DIR, one per `shot` step of the\n"
      "                      input script and one at the end of the run\n"
      "  --window            show the screen in a desktop window: the left mouse button is finger 0,\n"
      "                      Escape is back, closing the window quits\n"
      "  --offline           the internet is unreachable; every HTTP request fails at the next frame\n"
      "  --help, -h          print this and exit\n";
  return usage;
}

std::optional<int32_t> RunnerOptions::ReadCommandLine(int argc, const char* const* argv, RunnerOptions& options) {
  // argc may be 0 and argv[0] null, and a string must not be built from null; Usage replaces the
  // empty name with its own.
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
