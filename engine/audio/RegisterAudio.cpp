/*
 * Registers the audio components and a loader that pairs each manifest with the sample file next
 * to it.
 */
#include "engine/audio/RegisterAudio.hpp"

#include <memory>

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioListener.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/ComponentRegistry.hpp"
#include "engine/scenes/AssetKinds.hpp"
#include "engine/scenes/Content.hpp"

namespace Engine {

namespace {

constexpr std::string_view kManifestSuffix = ".audio.json";

std::vector<std::shared_ptr<Object>> LoadClip(const AssetFile& file) {
  // Relies on the path ending in the suffix: "Sounds/Beep.audio.json" gives "Sounds/Beep".
  std::string base = file.contentPath.substr(0, file.contentPath.size() - kManifestSuffix.size());
  std::string samples;
  // The .wav wins when both exist; with neither, samples stays empty and the clip can still load.
  for (const char* extension : {".wav", ".ogg"})
    if (auto bytes = Content::current().Read(base + extension)) {
      samples = std::move(*bytes);
      break;
    }
  auto clip = AudioClip::FromManifest(file.name, file.bytes, file.contentPath, std::move(samples));
  // FromManifest has already reported the reason, so an empty list is enough here.
  if (!clip) return {};
  return {std::move(clip)};
}

}  // namespace

void RegisterAudio(ComponentRegistry& registry) {
  registry.Register<AudioSource>("AudioSource");
  registry.Register<AudioListener>("AudioListener");
  AssetKinds::current().Register(std::string(kManifestSuffix), LoadClip);
}

}  // namespace Engine
