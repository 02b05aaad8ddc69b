#pragma once
#include <cstdint>

#include "engine/maths/Rect.hpp"

class ContentSet;

// The scene "Game": the game root App with its dock buttons and managers, the main camera, the four
// floors (0 shop, 1 fashion, 2 music and sport, 3 kitchen) with their ground, elevator doors and
// crates, the elevator cabin "ElevatorCollider" and an event system.
namespace GameSceneBuilder {

inline constexpr int32_t kFloors = 4;
inline constexpr float kFloorWidth = 40;
inline constexpr float kFloorHeight = 10;
// The slab between two floors; the cabin's height on floor n is n × (this + kFloorHeight).
inline constexpr float kFloorGap = 0.5f;
inline constexpr float kGroundHeight = 1;

// Floor n's rectangle: the whole room, which the orthographic camera of size 5 sees from its bottom.
constexpr Engine::Rect FloorRect(int32_t floor) {
  return {-kFloorWidth / 2, static_cast<float>(floor) * (kFloorHeight + kFloorGap), kFloorWidth, kFloorHeight};
}

// Needs the manifests and the templates (GameManifests, GameTemplates) first.
void Build(ContentSet& set);

}  // namespace GameSceneBuilder
