#pragma once
#include <array>
#include <string_view>

class ContentSet;

// The seasonal gift boxes: four templates, each a box that falls to the ground and opens on a tap
// (GravityObject, XmasGiftOpen) with the toys it hides (inactive, falling toys) as its children.
namespace GiftTemplates {

inline constexpr std::array<std::string_view, 4> kGifts = {"Game/Gifts/GiftBox1", "Game/Gifts/GiftBox2",
                                                           "Game/Gifts/GiftBox3", "Game/Gifts/GiftBox4"};
inline constexpr float kBoxSize = 1;

// Needs the manifests (GameManifests::Build) first.
void Build(ContentSet& set);

}  // namespace GiftTemplates
