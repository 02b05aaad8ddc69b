#pragma once
#include <string>

#include "engine/maths/Color.hpp"

class ContentSet;
class Workbench;

namespace Engine {
class Transform;
}

// The look of a floor's ground, made with the designers' tools: the ground strip "Ground" by a
// PolygonBuilding (rounded corners, its contour, a triangulated mesh) and each ledge ("Ledge1",
// "Ledge2") by a CreateCube quad, in place of their flat sprites; the colliders stay. The meshes
// ("Game/Meshes/<floor>/…") and the floor's ground material are added to the set, and the scene
// refers to them by path. Main thread only.
namespace GroundShapes {

void Build(Workbench& bench, ContentSet& set, Engine::Transform* floor, const std::string& floorName,
           Engine::Color color);

}  // namespace GroundShapes
