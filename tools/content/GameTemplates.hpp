#pragma once
#include <string_view>

class ContentSet;

// The templates the game scene uses: the fader's cover "GameFader", the sound object and the
// one-shot particle effects.
namespace GameTemplates {

inline constexpr std::string_view kAudioShot = "Game/AudioShot";
inline constexpr std::string_view kClothesWear = "Game/Particles/ClothesWear";
inline constexpr std::string_view kGiftOpen = "Game/Particles/GiftOpen";

// Needs the manifests (GameManifests::Build) first.
void Build(ContentSet& set);

}  // namespace GameTemplates
