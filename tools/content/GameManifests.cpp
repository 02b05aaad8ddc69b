#include "tools/content/GameManifests.hpp"

#include <nlohmann/json.hpp>

#include "support/EnumTraits.hpp"
#include "tools/content/ContentSet.hpp"

namespace GameManifests {

namespace {

constexpr int32_t kFlatPixels = 4;

std::string Text(const nlohmann::ordered_json& manifest) { return manifest.dump(2) + "\n"; }

}  // namespace

std::string SoundPath(SoundType type) { return "Game/Sounds/" + Support::EnumName(type); }

void Build(ContentSet& set) {
  nlohmann::ordered_json sprite;
  sprite["rect"] = {{"x", 0}, {"y", 0}, {"width", kFlatPixels}, {"height", kFlatPixels}};
  sprite["pivot"] = {{"x", 0.5}, {"y", 0.5}};
  sprite["pixelsPerUnit"] = kFlatPixels;  // one unit square
  set.Add("Resources/" + std::string(kFlatSprite) + ".sprite.json", Text(sprite));
  nlohmann::ordered_json belt;
  belt["shader"] = "Sprites/Default";
  set.Add("Resources/" + std::string(kBeltMaterial) + ".mat.json", Text(belt));
  for (const auto& [type, name] : Support::EnumTraits<SoundType>::members) {
    nlohmann::ordered_json clip;
    clip["length"] = kClipSeconds;
    clip["frequency"] = 44100;
    clip["channels"] = 1;
    set.Add("Resources/" + SoundPath(type) + ".audio.json", Text(clip));
  }
}

}  // namespace GameManifests
