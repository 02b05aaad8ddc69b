// Fuzz target: audio clip manifests ("*.audio.json") from the content folder.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/audio/AudioClip.hpp"
#include "engine/console/Console.hpp"
#include "engine/core/World.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = (Engine::Console::SetSinks({}), true);
  static const auto world = Engine::World::Create();  // clips are engine objects
  (void)quiet;
  std::string_view text(reinterpret_cast<const char*>(data), size);
  if (auto clip = Engine::AudioClip::FromManifest("Fuzz", text, "Fuzz.audio.json"))
    if (clip->lengthNs() <= 0 || clip->frequency() < 1 || clip->channels() < 1 || clip->samples() < 0) __builtin_trap();
  return 0;
}
