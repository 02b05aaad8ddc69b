// Fuzz target: the local remote-configuration override file, read from the data folder.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/console/Console.hpp"
#include "engine/ports/RemoteConfigOverride.hpp"

// When the text parses as overrides, each value is wrapped as a remote value and converted to a
// boolean and to a long.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = (Engine::Console::SetSinks({}), true);
  (void)quiet;
  std::string_view text(reinterpret_cast<const char*>(data), size);
  if (auto values = Engine::Ports::RemoteConfigOverride::Parse(text))
    for (const auto& [key, value] : *values) {
      Engine::Ports::ConfigValue config(Engine::Ports::ValueSource::RemoteValue, value);
      // Each conversion has its own try, so a value refused as a boolean is still tried as a long.
      try {
        (void)config.BooleanValue();
      } catch (const Support::FormatException&) {
      }
      try {
        (void)config.LongValue();
      } catch (const Support::FormatException&) {
      }
    }
  return 0;
}
