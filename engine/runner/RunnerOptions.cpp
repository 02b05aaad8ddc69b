#include "engine/runner/RunnerOptions.hpp"

#include <string_view>

#include "support/Parse.hpp"

namespace Engine {

bool RunnerOptions::Parse(int argc, const char* const* argv, RunnerOptions& options, std::string& error) {
  for (int i = 1; i < argc; ++i) {
    std::string_view name = argv[i];
    if (name != "--frames" && name != "--fixed-dt" && name != "--seed") {
      error = "unknown option " + std::string(name);
      return false;
    }
    if (i + 1 >= argc) {
      error = std::string(name) + " needs a value";
      return false;
    }
    std::string_view value = argv[++i];
    int32_t number = 0;
    double seconds = 0;
    if (name == "--frames" && Support::TryParseInt32(value, number) && number > 0) {
      options.frames = number;
    } else if (name == "--seed" && Support::TryParseInt32(value, number)) {
      options.seed = number;
    } else if (name == "--fixed-dt" && Support::TryParseDouble(value, seconds) && seconds > 0 && seconds <= 1) {
      options.fixedDt = static_cast<float>(seconds);
    } else {
      error = "bad value for " + std::string(name) + ": " + std::string(value);
      return false;
    }
  }
  return true;
}

}  // namespace Engine
