#pragma once
#include <cstdint>

class Workbench;
namespace Engine {
class Transform;
}

// What belongs to the building: on every floor a panel of elevator buttons, one per floor, beside
// the shaft; on the shop floor the fire extinguisher on its wall holder.
namespace BuildingContent {

// Adds floor `index`'s share under its object; groundTop is the height of its ground.
void Build(Workbench& bench, Engine::Transform* floor, int32_t index, float groundTop, int32_t floors);

}  // namespace BuildingContent
