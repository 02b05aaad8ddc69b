#include "tools/content/GameManifests.hpp"

#include <nlohmann/json.hpp>

#include "engine/images/Images.hpp"
#include "support/EnumTraits.hpp"
#include "tools/content/ContentSet.hpp"

namespace GameManifests {

namespace {

constexpr int32_t kFlatPixels = 32;
// The flat picture's outline, a texel wide: a darker shade of whatever colour tints it.
constexpr uint8_t kOutline = 110;

std::string Text(const nlohmann::ordered_json& manifest) { return manifest.dump(2) + "\n"; }

// The flat sprite's picture: white, outlined, so that a tinted object shows its colour and its edges.
std::string FlatPicture() {
  Engine::Images::ImageData picture{kFlatPixels, kFlatPixels, {}};
  picture.rgba.reserve(static_cast<size_t>(kFlatPixels * kFlatPixels * 4));
  for (int32_t y = 0; y < kFlatPixels; ++y)
    for (int32_t x = 0; x < kFlatPixels; ++x) {
      const bool edge = x == 0 || y == 0 || x == kFlatPixels - 1 || y == kFlatPixels - 1;
      const uint8_t shade = edge ? kOutline : 255;
      picture.rgba.insert(picture.rgba.end(), {shade, shade, shade, 255});
    }
  const std::vector<uint8_t> png = Engine::Images::EncodePng(picture);
  return {png.begin(), png.end()};
}

}  // namespace

std::string SoundPath(SoundType type) { return "Game/Sounds/" + Support::EnumName(type); }

void Build(ContentSet& set) {
  nlohmann::ordered_json sprite;
  sprite["rect"] = {{"x", 0}, {"y", 0}, {"width", kFlatPixels}, {"height", kFlatPixels}};
  sprite["pivot"] = {{"x", 0.5}, {"y", 0.5}};
  sprite["pixelsPerUnit"] = kFlatPixels;  // one unit square
  sprite["filterMode"] = "Point";         // a crisp outline however far the object stretches it
  set.Add("Resources/" + std::string(kFlatSprite) + ".sprite.json", Text(sprite));
  set.Add("Resources/" + std::string(kFlatSprite) + ".png", FlatPicture());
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
