// Feeds arbitrary command lines to the runner's option parser (the bytes split at NUL into arguments)
// and the whole text to the --clock moment reader: each answers, never crashes, and what they accept
// lies within the documented ranges.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/runner/IsoMoment.hpp"
#include "engine/runner/RunnerOptions.hpp"
#include "fuzz/FuzzSupport.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text = Fuzz::Text(data, size);
  if (auto moment = Engine::IsoMoment::Parse(text))
    Fuzz::Require(moment->offset.count() > -24 * 3600 && moment->offset.count() < 24 * 3600, "offset within a day");

  std::vector<std::string> arguments{"playhouse"};
  for (size_t start = 0; start <= text.size();) {
    size_t end = text.find('\0', start);
    if (end == std::string_view::npos) end = text.size();
    arguments.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  std::vector<const char*> argv;
  for (const std::string& argument : arguments) argv.push_back(argument.c_str());
  Engine::RunnerOptions options;
  std::string error;
  if (Engine::RunnerOptions::Parse(static_cast<int>(argv.size()), argv.data(), options, error) && options.screen)
    Fuzz::Require(options.screen->width >= 1 && options.screen->width <= 16384 && options.screen->height >= 1 &&
                      options.screen->height <= 16384,
                  "screen sides within range");
  return 0;
}
