#pragma once
#include <cstdint>

class ContentSet;

// The project settings, "project.json": the scene build list, the layer and tag names, the 2D
// layer-collision matrix and the fixed step.
namespace ProjectBuilder {

// The layer of the ground colliders that the gravity probes look for (their mask 256), and those of
// the characters: idle on a floor, dragged, and the items they wear.
inline constexpr int32_t kGroundLayer = 8;
// The vessels that the machines' spouts look for below them.
inline constexpr int32_t kWaterLayer = 4;
// The slopes: ground that tilts the toys standing on it (their probes look for it besides layer 8).
inline constexpr int32_t kSlopeLayer = 10;
inline constexpr int32_t kCharacterLayer = 14;
inline constexpr int32_t kDraggedLayer = 21;
inline constexpr int32_t kWornLayer = 22;

void Build(ContentSet& set);

}  // namespace ProjectBuilder
