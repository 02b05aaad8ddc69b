#pragma once
#include <string>
#include <string_view>

#include "game/SoundType.hpp"

class ContentSet;

// The game's asset manifests: one flat sprite that every scene picture tints and scales (a generated
// white picture with an outline, so that each kind of object shows in its own colour with its edges),
// the belt's material and one clip per SoundType. Content is data without art: beside that picture
// the manifests carry sizes and lengths only.
namespace GameManifests {

inline constexpr std::string_view kFlatSprite = "Game/Sprites/Flat";
// The belt's material, whose texture offset scrolls.
inline constexpr std::string_view kBeltMaterial = "Game/Materials/Belt";
inline constexpr float kClipSeconds = 0.5f;

// The resource path of the type's clip: "Game/Sounds/" + its name.
std::string SoundPath(SoundType type);
void Build(ContentSet& set);

}  // namespace GameManifests
