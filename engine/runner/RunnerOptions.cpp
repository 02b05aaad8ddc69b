#include "engine/runner/RunnerOptions.hpp"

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
    std::string* text = TextOption(name, options);
    if (!text && name != "--frames" && name != "--fixed-dt" && name != "--seed") {
      error = "unknown option " + std::string(name);
      return false;
    }
    if (i + 1 >= argc) {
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

}  // namespace Engine
