#pragma once
#include <cstdint>

class Workbench;
namespace Engine {
class Transform;
}

// The floors' things that hold, take and stack others: the shop's trolley with its shelf line, the
// kitchen's stackable cups and its plate shelf with the plate that fits it.
namespace HoldingContent {

// Adds floor `index`'s share under its object; groundTop is the height of its ground.
void Build(Workbench& bench, Engine::Transform* floor, int32_t index, float groundTop);

}  // namespace HoldingContent
