#pragma once
#include <cstdint>

class Workbench;
namespace Engine {
class Transform;
}

// The kitchen's food machines on its right worktop: the food exchanger with its recipes, the foods
// it takes and the templates of what it hands out, and the ice cream counter (the cone stand, the
// scoop, three tubs, the sifter and a sauce pourer).
namespace KitchenContent {

// Adds floor `index`'s share under its object (the kitchen only); groundTop is its ground's height.
void Build(Workbench& bench, Engine::Transform* floor, int32_t index, float groundTop);

}  // namespace KitchenContent
